/*
 * Runs tweens and countdown timers through simulated frames and compares their values at chosen
 * moments. Rig.Run advances game time, so delays, loops and a time scale of zero can be checked
 * without waiting.
 */
#include "engine/Core/Fields.h"
#include "engine/Core/Time.h"
#include "engine/Motion/CountdownTimer.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Object.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace Engine
{

TEST(Tweens, AJumpWaitsArcsLandsExactlyAndCompletesOnce)
{
    Testing::Rig rig;
    Object& coin = rig.Spawn("{}");
    int completions = 0;
    rig.Get<Tweens>().Jump(coin, {4, 0, 0}, 2, 1,
                           {.duration = 1, .ease = Ease::Linear, .delay = 0.5f, .onComplete = [&] { ++completions; }});
    rig.Run(0.4f);
    EXPECT_EQ(coin.Position(), Vec3{0});
    rig.Run(0.6f);
    // One second has passed, of which half was the delay, so the jump is at its middle: halfway to
    // x 4 and at its full height of 2.
    EXPECT_LT(glm::distance(coin.Position(), Vec3{2, 2, 0}), 1e-3f);
    rig.Run(1);
    EXPECT_EQ(coin.Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(completions, 1);
}

TEST(Tweens, ALoopGoesThereAndBackAndDiesWithItsOwner)
{
    Testing::Rig rig;
    Object& owner = rig.Spawn(R"({"active": false})");
    float share = -1;
    rig.Get<Tweens>().Run(owner, {.ease = Ease::Linear, .loops = -1}, [&](float value) { share = value; });
    rig.Run(1.75f);
    // A leg lasts one second: the first climbs to 1 and the next 0.75 seconds come back down to
    // 0.25. The inactive owner does not hold the tween up.
    EXPECT_NEAR(share, 0.25f, 1e-3f);
    owner.DestroyNow();
    rig.Run(0.5f);
    EXPECT_NEAR(share, 0.25f, 1e-3f);
}

TEST(CountdownTimer, OneWhoseListenerThrowsStopsNoOtherTimerInThatFrame)
{
    Testing::Rig rig;
    CountdownTimer broken(rig.Get<Timers>(), 0.01f);
    CountdownTimer sound(rig.Get<Timers>(), 0.01f);
    const Subscription failing = broken.OnTimerStop.Subscribe([] { throw std::runtime_error("broken"); });
    // Started first with the same length as the other, so both run out in the same frame, one of
    // them by throwing.
    broken.Start();
    sound.Start();
    rig.Frames();
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_FALSE(sound.IsRunning());
    EXPECT_EQ(rig.TakeErrors(), std::vector<std::string>{"Timers: broken"});
}

TEST(CountdownTimer, RestartsSilentlyFreezesWithGameTimeAndStopsOnce)
{
    Testing::Rig rig;
    CountdownTimer timer(rig.Get<Timers>(), 2);
    std::string events;
    const Subscription started = timer.OnTimerStart.Subscribe([&] { events += "start "; });
    const Subscription stopped = timer.OnTimerStop.Subscribe([&] { events += "stop "; });
    // A timer that was never started counts as finished.
    EXPECT_TRUE(timer.IsFinished());

    timer.Start();
    rig.Run(1.5f);
    // Starts over from 2 with 0.5 left, without a second "start ". One second later 1 is left, and
    // the five seconds at scale 0 take nothing from it.
    timer.Start();
    rig.Run(1);
    rig.Get<Time>().scale = 0;
    rig.Run(5);
    EXPECT_NEAR(timer.CurrentTime(), 1, 1e-3f);

    rig.Get<Time>().scale = 1;
    rig.Run(3);
    // The timer has already run out, so this must not announce a second stop.
    timer.Stop();
    EXPECT_EQ(events, "start stop ");
}

} // namespace Engine
