/*
 * Plays the game through RunFixture to check how a course is laid out, which elements it opens
 * with, what a skip does and when the way on opens. The tests begin with Start, then move the
 * runner by teleporting it onto checkpoints and read the level model, the screens and the event
 * counters. The layout test builds part after part, gathers the solid boxes of the pieces with
 * SolidsOf and compares them with Touch.
 */
#include "engine/Core/Math.h"
#include "engine/Physics/Collider.h"
#include "engine/Scene/World.h"
#include "game/Level/CourseBuilder.h"
#include "game/Pickups/CollectableCurrency.h"
#include "tests/game/Run/RunFixture.h"

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

namespace
{

using Course = RunFixture;

/// The boxes in the world around everything solid in a piece.
std::vector<BodyBounds> SolidsOf(const Object& piece)
{
    std::vector<BodyBounds> solids;
    for (const Collider* collider : piece.GetAllInChildren<Collider>())
        if (collider->IsActive() && !dynamic_cast<const Trigger*>(collider))
            solids.push_back(collider->Bounds());
    return solids;
}

bool Touch(const std::vector<BodyBounds>& some, const std::vector<BodyBounds>& others)
{
    // Two boxes touch when, on x, y and z alike, neither begins after the other ends. The
    // comparison is inclusive, so boxes that only share a face count too: 0 to 1 and 1 to 2 touch.
    for (const BodyBounds& a : some)
        for (const BodyBounds& b : others)
            if (glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max)))
                return true;
    return false;
}

} // namespace

TEST_F(Course, AHundredPartsKeepTheirHeightAndNoTwoPiecesTouch)
{
    Start(R"({"startCutsceneActive": false})");
    CourseBuilder& builder = game.Find("Level Manager").Require<CourseBuilder>();
    // Names are kept in a set, so a pair that touches in many of the hundred parts is reported
    // once.
    std::set<std::string> touching;
    std::set<int> headings;
    for (int part = 0; part < 100; ++part)
    {
        // Starts empty for each part, so a piece is compared with the pieces of its own part only.
        std::vector<std::pair<std::string, std::vector<BodyBounds>>> pieces;
        // Compares the new piece with those added before it and only then stores it, so each pair
        // is tested once and no piece against itself.
        const auto add = [&](const Object& piece)
        {
            const std::vector<BodyBounds> bounds = SolidsOf(piece);
            for (const auto& [name, other] : pieces)
                if (Touch(bounds, other))
                    touching.insert(name + " and " + piece.Name());
            pieces.emplace_back(piece.Name(), bounds);
        };
        for (const Handle<LevelCheckpoint>& checkpoint : builder.Checkpoints())
        {
            ASSERT_NEAR(checkpoint->TeleportPoint->Position().y, 1, 1e-3f) << "part " << part;
            // Rounded to whole degrees, so a tiny error in the rotation does not make a heading of
            // its own.
            headings.insert(std::lround(YawOf(checkpoint->GetObject().Forward())));
            add(checkpoint->GetObject());
            if (checkpoint->nextElement)
                add(checkpoint->nextElement->GetObject());
        }
        // The runner is moved on into the new part after each step, with the frames that PutAt
        // runs.
        builder.GenerateNextLevelPart(false);
        PutAt(Checkpoint(0).GetObject().ToWorld({0, 1, 12}));
    }
    EXPECT_EQ(touching, std::set<std::string>{});
    EXPECT_EQ(headings, (std::set{-90, 0, 90}));
    // After a hundred parts only eight elements remain in the world, so the old ones do not pile
    // up.
    EXPECT_EQ(game.Get<World>().FindAll<LevelElement>().size(), 8u);
}

TEST_F(Course, TheTeachingElementsComeFirstUntilAPartIsFinished)
{
    Start(R"({"partElementsCount": 0, "startCutsceneActive": false,
              "availableElements": ["Tamberlo/Level Elements/Garden Path", "Tamberlo/Level Elements/Lily Pond"],
              "firstTimeElements": ["Tamberlo/Level Elements/Updraft", "Tamberlo/Level Elements/Lily Pond"]})");
    // Updraft is not among the available elements, so of the two first-time elements only Lily
    // Pond is left, and it is placed next. A count of 0 still yields one checkpoint to reach.
    EXPECT_EQ(Level().TotalCheckpoints.Value(), 1);
    EXPECT_EQ(Level().FirstTimeElements.size(), 1u);
    EXPECT_EQ(Checkpoint(0).nextElement->GetObject().Name(), "Lily Pond");
    Visit(Finish());
    EXPECT_EQ(game.Get<ISavingService>().TryGetBool("SKY_WAS_FINISHED"), true);
}

TEST_F(Course, ASkipMovesOnEvenToACheckpointThatWasActivatedBefore)
{
    Start();
    Visit(Checkpoint(2));
    // Going back makes 1 the current checkpoint while 2 stays activated. The skip must still lead
    // to 2, and the count of activations must stay at 2.
    Visit(Checkpoint(1));
    Hurt();
    game.Click("Failed Screen/Skip");
    EXPECT_TRUE(game.IsOpen(ScreenIds::ParkourFailedPopup));

    ad.Succeed();
    EXPECT_FALSE(game.IsOpen(ScreenIds::ParkourFailedPopup));
    EXPECT_LT(DistanceTo(*Checkpoint(2).TeleportPoint), 0.1f);
    EXPECT_EQ(Level().CurrentCheckpointIndex.Value(), 2);
    EXPECT_EQ(Level().CheckpointActivatedCount.Value(), 2);
    EXPECT_EQ(Level().ElementSkippedCount.Value(), 1);
}

TEST_F(Course, ASkipAfterTheFinishOnlyRespawns)
{
    Start();
    Visit(Finish());
    const int& skipped = Count<LevelElementSkippedEvent>();
    // One unit off the teleport point, so that the distance below shows a respawn has taken place.
    PutAt(Finish().GetObject().Position() + Axis::Up);
    ChannelOf<SkipCheckpointRequest>().Publish();
    EXPECT_LT(DistanceTo(*Finish().TeleportPoint), 0.1f);
    // One sum covers both the event and the stored count.
    EXPECT_EQ(skipped + Level().ElementSkippedCount.Value(), 0);
}

TEST_F(Course, TheWayOnOpensOnceForEachFinishedPartAndClearsTheOldPickups)
{
    Start();
    const int& returns = Count<ReturnOnHubEvent>();
    BigCheckpoint& finish = Finish();
    // Neither the first checkpoint nor a finish that has not been reached yet may open the way on.
    dynamic_cast<BigCheckpoint&>(Checkpoint(0)).ReturnOnHub();
    finish.ReturnOnHub();
    EXPECT_EQ(returns, 0);

    PutAt(game.Find("Hub/Present").Position());
    // A handle turns false once its object is gone, which lets the test ask about the pickup after
    // it has been destroyed.
    const Handle<CollectableCurrency> leftBehind = game.Get<World>().FindAll<CollectableCurrency>().back();
    Visit(finish);
    ASSERT_TRUE(leftBehind);
    finish.ReturnOnHub();
    finish.ReturnOnHub();
    game.Frames();
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(leftBehind);
}
