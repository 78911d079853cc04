/*
 * Checks particle effects at two levels: a bare cloud advanced by hand at several frame rates, and
 * a pool that lends out effect objects inside a running world and must outlive the scene it was
 * made in.
 */
#include "engine/Assets/Assets.h"
#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Random.h"
#include "engine/Render/Particles/EffectPool.h"
#include "engine/Scene/World.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

TEST(Particles, TheSameNumberAreBornAtAnyFrameRateAndAStoppedEffectDiesAway)
{
    // The rates end on halves, 21 * 0.5 = 10.5 and 10.5 * 1, so that rounding in the summed frame
    // times cannot tip a count of 10. With a life of 3 seconds nothing dies before the count.
    const Effect effect{{{.burst = 5, .delay = 0.2f, .life = Vec2(3)},
                         {.rate = 21, .duration = 0.5f, .life = Vec2(3)},
                         {.rate = 10.5f, .life = Vec2(3)}}};
    for (const int rate : {30, 60, 144})
    {
        Random random(1);
        ParticleCloud cloud;
        const auto run = [&](int seconds)
        {
            for (int frame = 0; frame < seconds * rate; ++frame)
                cloud.Advance(1.0f / static_cast<float>(rate), {}, random);
        };
        cloud.Play(effect);
        run(1);
        EXPECT_EQ(cloud.Count(), 5u + 10 + 10) << rate;
        cloud.Stop();
        run(1);
        EXPECT_TRUE(cloud.IsAlive());
        // Four seconds after the stop even the youngest particle has outlived its 3 seconds,
        // unless the cloud still gives birth.
        run(3);
        EXPECT_FALSE(cloud.IsAlive());
    }
}

TEST(EffectPool, GrowsTakesEffectsBackAndOutlivesTheSceneThatMadeIt)
{
    Rig rig;
    rig.AddAsset("Puff.json", R"({"ParticleSystem": {"effect": {"emitters": [{"burst": 3, "life": 0.5}]}}})");
    rig.App().Launch([](ScopeBuilder&) {});
    World& world = rig.Get<World>();
    {
        EffectPool pool(rig.App().InnermostScope(), rig.Get<Assets>().Load<Template>("Puff"), 1);
        const Handle<ParticleSystem> first = &pool.Rent({1, 0, 0});
        EXPECT_NE(&pool.Rent({2, 0, 0}), first.Get());

        world.UnloadScene(&rig.App().InnermostScope());
        rig.Run(1);
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->IsActive());

        EXPECT_TRUE(pool.Rent({3, 0, 0}).IsAlive());
        // Two rentals made two objects; the third must reuse one that came back.
        EXPECT_EQ(world.ObjectCount(), 2u);
    }
    rig.Frames();
    EXPECT_EQ(world.ObjectCount(), 0u);
}

} // namespace
