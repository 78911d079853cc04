/*
 * Checks the order of object lifetime callbacks and what survives destruction, exceptions, scene
 * changes and pooling, then how routines and scheduled calls follow time. Probes write their steps
 * into the fixture's journal, and hooks on chosen steps let a test destroy objects or throw in the
 * middle of a callback. The routine tests keep a second journal, so that the steps of the routine
 * don't mix with those of the probe that owns it.
 */
#include "engine/Assets/Assets.h"
#include "engine/Core/Time.h"
#include "engine/Scene/ObjectPool.h"
#include "engine/Scene/Routine.h"
#include "engine/Scene/Scenes.h"
#include "engine/Scene/World.h"
#include "tests/engine/Scene/Probe.h"

namespace Engine
{
namespace
{

using Lifetime = SceneTest;
using Routines = SceneTest;

constexpr auto Family = R"({"name": "A", "Probe": {}, "children": [
    {"name": "B", "active": false, "Probe": {}}, {"name": "C", "Probe": {}}]})";

// Without the wait it runs to its end at once, which lets the caller show that awaiting a finished
// routine costs no frame.
Routine Inner(Journal& journal, bool waits)
{
    journal.text += "inner ";
    if (waits)
        co_await NextFrame();
}

// Goes through each kind of wait in turn, a nested routine, game time and real time, and ends in
// an exception to show where an error after several resumptions is reported.
Routine Outer(Journal& journal)
{
    co_await Inner(journal, false);
    co_await Inner(journal, true);
    journal.text += "back ";
    co_await Seconds(1);
    journal.text += "second ";
    co_await RealSeconds(1);
    throw std::runtime_error("broken");
}

} // namespace

TEST_F(Lifetime, AllAreInjectedBeforeAnyIsCreatedAndAnInactiveOneIsCreatedWhenFirstActivated)
{
    Object& a = rig.Spawn(Family);
    EXPECT_EQ(journal.Take(), "A.inject B.inject C.inject A.create A.on C.create C.on ");
    rig.Frames();
    EXPECT_EQ(journal.Take(), "A.start C.start A.update C.update ");

    // B is switched on and then off with A before a frame has run, so its start stays pending.
    // When A returns, only B starts, since A and C have done so already, and the frame in between
    // notes nothing.
    a.Find("B")->SetActive(true);
    a.SetActive(false);
    rig.Frames();
    a.SetActive(true);
    rig.Frames();
    EXPECT_EQ(journal.Take(), "B.create B.on A.off B.off C.off A.on B.on C.on B.start A.update B.update C.update ");
}

TEST_F(Lifetime, AnObjectMayDestroyItsOwnAncestorFromAnyCallback)
{
    for (const char* step : {"on", "start", "update", "off", "destroy"})
    {
        const Handle<Object> a = &rig.Spawn(Family);
        const Handle<Probe> b = a->Find("B")->Get<Probe>();
        b->hookedStep = step;
        // A is the parent of the probe whose callback is running, so that probe is destroyed from
        // inside its own step.
        b->hook = [&] { a->DestroyNow(); };
        b->GetObject().SetActive(true);
        rig.Frames();
        // The "off" and "destroy" steps have not come yet at this point, so B is destroyed to
        // bring them about. For the earlier steps the handle is already empty.
        if (b)
            b->GetObject().Destroy();
        rig.Frames();

        EXPECT_FALSE(a || b) << step;
        EXPECT_EQ(rig.Get<World>().ObjectCount(), 0u);
        // Once B has noted its destruction it must note nothing more, whichever callback began it.
        EXPECT_THAT(journal.Take(), testing::Not(testing::ContainsRegex("B.destroy.*B[.]")));
    }
}

TEST_F(Lifetime, AHandleStaysEmptyWhenItsSlotIsUsedAgain)
{
    const Handle<Object> first = &rig.Spawn("{}");
    first->Destroy();
    EXPECT_TRUE(first) << "destruction waits for the end of the frame";
    rig.Frames();
    // This object may take the slot just freed, and the old handle must not come to mean the new
    // object.
    rig.Spawn("{}");
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Name(), std::logic_error);
}

TEST_F(Lifetime, AnExceptionEndsOnlyTheCallbackThatThrewIt)
{
    Probe& a = rig.Spawn(Family).Require<Probe>();
    a.hookedStep = "update";
    a.hook = [] { throw std::runtime_error("broken"); };
    rig.Frames();
    // C comes after A in the update order, so its step shows that the frame went on past the
    // exception.
    EXPECT_THAT(journal.text, testing::EndsWith("A.update C.update "));
    EXPECT_THAT(rig.TakeErrors(), testing::ElementsAre("A: broken"));
}

TEST_F(Lifetime, AListenerThatThrowsEndsOnlyItsOwnCallAndIsLoggedWithItsObject)
{
    Signal<> signal;
    Probe& a = rig.Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    Probe& b = rig.Spawn(R"({"name": "B", "Probe": {}})").Require<Probe>();
    a.ListenTo(signal, "heard");
    b.ListenTo(signal, "heard");
    a.hookedStep = "heard";
    a.hook = [] { throw std::runtime_error("broken"); };
    journal.Take();

    EXPECT_NO_THROW(signal.Emit());
    EXPECT_EQ(journal.text, "A.heard B.heard ");
    EXPECT_THAT(rig.TakeErrors(), testing::ElementsAre("A: broken"));
}

TEST_F(Lifetime, UnloadingDestroysWhatTheScenesScopeInjectedBeforeItsServices)
{
    struct Model : IDisposable
    {
        explicit Model(Journal& journal) : journal(journal) {}
        void Dispose() override { journal.text += "disposed "; }
        Journal& journal;
    };
    rig.AddAsset("Scenes/One.json", R"({"Probe": {}})");
    rig.AddAsset("Scenes/Two.json", "{}");
    Scenes& scenes = rig.Get<Scenes>();
    const Handle<Object> kept = &rig.Spawn("{}");
    kept->KeepAcrossScenes();
    scenes.Load("One");
    ASSERT_TRUE(rig.RunUntil([&] { return !scenes.IsLoading(); }));
    scenes.OpenScope([](ScopeBuilder& builder) { builder.Singleton<Model>(); });
    // Screen hangs under an object that outlives the scene, yet it was spawned after the scope was
    // opened. It must therefore go with the scene, before Model is disposed, while its parent
    // stays.
    rig.Spawn(R"({"name": "Screen", "Probe": {}})", {.parent = kept.Get()});

    scenes.Load("Two");
    ASSERT_TRUE(rig.RunUntil([&] { return !scenes.IsLoading(); }));

    EXPECT_THAT(journal.text, testing::EndsWith("One.off One.destroy Screen.off Screen.destroy disposed "));
    EXPECT_TRUE(kept && kept->Children().empty());
}

TEST_F(Lifetime, APoolReusesItsItemsAndForgetsDestroyedOnes)
{
    rig.AddAsset("Item.json", R"({"Probe": {}})");
    ObjectPool<Probe> pool(rig.Get<Spawner>(), rig.Get<Assets>().Load<Template>("Item"), 1);
    Probe& first = pool.Rent();
    pool.Return(first);
    EXPECT_EQ(&pool.Rent(), &first);
    pool.Return(first);
    // The pool now holds an item that no longer exists, so the next Rent has to supply another
    // one.
    first.GetObject().DestroyNow();
    EXPECT_TRUE(pool.Rent().IsActive());
}

TEST_F(Routines, NestingCostsNoFrameAndAPauseStopsOnlyGameTime)
{
    Probe& owner = rig.Spawn(R"({"name": "A", "Probe": {}})").Require<Probe>();
    Journal steps;
    owner.hookedStep = "start";
    owner.hook = [&] { owner.StartRoutine(Outer(steps)); };
    rig.Frames();
    // The first Inner ends at once and the second waits for the next frame, so both words appear
    // before "back".
    EXPECT_EQ(steps.Take(), "inner inner ") << "not resumed in the frame that started it";
    // One frame resumes the routine and the other 59 fall short of its one-second wait.
    rig.Frames(60);
    EXPECT_EQ(steps.Take(), "back ");

    rig.Get<Time>().scale = 0;
    rig.Run(2);
    EXPECT_EQ(steps.Take(), "");
    rig.Get<Time>().scale = 1;
    rig.Frames();
    EXPECT_EQ(steps.Take(), "second ");
    // The last wait counts real time, so it runs out even with game time at a standstill, and the
    // exception is logged under the owner's name.
    rig.Get<Time>().scale = 0;
    rig.Run(1);
    EXPECT_THAT(rig.TakeErrors(), testing::ElementsAre("A: broken"));
}

TEST_F(Routines, DeactivationStopsRoutinesButOnlyDestructionStopsScheduledCalls)
{
    Probe& owner = rig.Spawn(R"({"Probe": {}})").Require<Probe>();
    Journal steps;
    int calls = 0;
    owner.StartRoutine(Outer(steps));
    owner.ScheduleRepeating(0.5f, 0.25f, [&] { ++calls; });
    const auto stored = owner.Guard([&] { ++calls; });

    owner.GetObject().SetActive(false);
    owner.GetObject().SetActive(true);
    rig.frameSeconds = 0.07;
    // 143 frames of 0.07 make 10.01 seconds. Calls fall due at 0.5, 0.75 and so on up to 10, which
    // is 39. Counting each interval from the late frame that served the last one would give only
    // 34.
    rig.Frames(143);
    EXPECT_EQ(steps.text, "inner inner ");
    EXPECT_EQ(calls, 39);

    owner.GetObject().DestroyNow();
    rig.Run(1);
    // The guarded function outlives its owner here, and calling it must then do nothing.
    stored();
    EXPECT_EQ(calls, 39);
}

} // namespace Engine
