/*
 * Plays short scripted scenes of the game and shoots them at chosen times. A test starts a studio,
 * brings up a screen, a card or a place on the course, and steps time with Run, so the order of
 * the calls decides what each picture shows. Where a scene depends on the game's state rather than
 * on time, the test waits with RunUntil, and ends if the state does not come within the limit.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Scene/Spawner.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Time/ITimerService.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/ScreenIds.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"
#include "tests/support/Pointing.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

// The moments between the stills: what moves, and what one screen over another looks like.

namespace
{

/// Shoots at each of these times, in seconds from now, named by the time.
void ShootAt(Studio& studio, std::initializer_list<float> times)
{
    // The times count from the call and must rise, since Run is given the difference: 1, 3 and 6
    // run for 1, 2 and 3 seconds. Names have one decimal, so times that round to the same tenth
    // would share a name.
    float now = 0;
    for (const float at : times)
    {
        studio.Run(at - now);
        now = at;
        studio.Shoot(fmt::format("{:.1f}s", at));
    }
}

/// Presses the starter pack's close button as the pop-up grows, and pictures the press and what follows it.
void PressCloseWhileGrowing(Studio& studio, const std::string& prefix)
{
    // Taken once, before the press. Down and Up therefore land on the same point, even if the
    // button has moved under it as the pop-up grows.
    const Vec2 close = CenterOf(studio.Find("UI Starter Pack Screen/Close"));
    Point(studio, PointerPhase::Down, close);
    studio.Shoot(prefix + "pressed");
    Point(studio, PointerPhase::Up, close);
    studio.Run(0.4f);
    studio.Shoot(prefix + "released");
}

} // namespace

TEST(Moments, StartCutscene)
{
    Studio studio;
    studio.Start();
    // Counts whole tenths, so that no rounding error builds up in the names: seven shots from 0.0s
    // to 1.2s. The shot comes before the Run, so the first shows the very start.
    for (int tenth = 0; tenth <= 12; tenth += 2)
    {
        studio.Shoot(fmt::format("{:.1f}s", tenth / 10.f));
        studio.Run(0.2f);
    }
}

TEST(Moments, FinishArch)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    const Object& finish = studio.Find("Finish");
    auto& camera = studio.Get<Spawner>().Add<VirtualCamera>(studio.Get<Spawner>().Create("Shot Camera"));
    // A high priority so that this camera is taken over the game's own, and no blend, so that the
    // first picture is not caught on the way between them.
    camera.priority = 100;
    camera.lens.fieldOfView = 70;
    camera.blendTime = 0;
    // From high on the course, as the start cut-scene may look: the portal's sign beyond the arch is seen just over
    // the arch's own sign.
    for (const float distance : {16.f, 30.f})
    {
        // Placed in the finish's own axes, so the view turns with it. A distance of 16 puts the
        // eye 12 up and 28 back, and 30 puts it 14.8 up and 42 back. Both look at a point 7 above
        // the finish.
        const Vec3 eye = finish.Position() + finish.Rotation() * Vec3(0, 0.2f * distance + 8.8f, -12 - distance);
        const Vec3 sign = finish.Position() + finish.Rotation() * Vec3(0, 7, 0);
        camera.GetObject().SetPose(eye, LookRotation(glm::normalize(sign - eye)));
        studio.Run(0.2f);
        studio.Shoot(fmt::format("{:.0f}m", distance));
    }
}

TEST(Moments, AdCard)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    for (const char* name : {"Skins", "Glider"})
    {
        Object& card = studio.Get<Spawner>().Spawn(fmt::format("Ads/Cards/{}", name));
        // Over one dance of the figures, after their entrance.
        for (int step = 0; step < 10; ++step)
        {
            // The last shot is at 0.2 + 9 x 0.25 = 2.45 seconds.
            studio.Run(step == 0 ? 0.2f : 0.25f);
            studio.Shoot(fmt::format("{}-{}", name, step));
        }
        // Removed, with frames run after it, so that the next card does not come up over this one.
        card.Destroy();
        studio.Frames();
    }
}

TEST(Moments, RentOffer)
{
    for (const char* code : {"en", "es", "ru"})
    {
        Studio studio({1280, 720}, true);
        // Launch comes first, as the language data is read from the launched game, and the
        // language is set before Start, so that the game begins in it. A code that is not in the
        // list would leave the language unchanged.
        studio.Launch();
        LocalizationData& languages = studio.Get<LocalizationData>();
        for (const Language& language : languages.LanguagesList())
            if (language.Code == code)
                languages.SetCurrentLanguage(language);
        studio.Start();
        TakeControl(studio);
        Autopilot pilot(studio);
        pilot.WalkTo(studio.Find("Rent Stand").Position(), 6);
        studio.Run(1);
        studio.Shoot(fmt::format("no-ticket-{}", code));
        // Clears what the walk to the stand brought up before the next screen is opened.
        studio.Get<IUIService>().CloseAllNonHUDScreens();
        studio.Get<IUIService>().OpenScreen("CHAIN_OFFERS");
        studio.Run(1);
        studio.Shoot(fmt::format("prize-trail-no-ticket-{}", code));
        // The trail is closed and opened again around the change in currency, so that its second
        // picture is of a screen opened with tickets in hand.
        studio.Get<IUIService>().CloseAllNonHUDScreens();
        studio.Send(AddCurrencyCommand{"skip_ad", 2, "shot"});
        studio.Get<IUIService>().OpenScreen("CHAIN_OFFERS");
        studio.Run(1);
        studio.Shoot(fmt::format("prize-trail-tickets-{}", code));
    }
}

TEST(Moments, RewardOverShop)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    studio.Send(OpenShopGroupCommand{"features"});
    studio.Run(0.5f);
    // The shop is still open at this point, so the rewarded screen comes up over it.
    studio.Send(RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Roulette/Roulette Title"});
    studio.Run(1);
    studio.Shoot();
}

TEST(Moments, Stands)
{
    // The desktop's window, and a phone of 390 x 844 CSS pixels at three pixels to one, held either way.
    struct Shape
    {
        const char* prefix;
        glm::ivec2 size;
        std::optional<float> density;
    };
    // The prefix goes before the shot's name: the window gives "close", the upright phone
    // "phone-upright-close".
    for (const Shape& shape : {Shape{"", {1280, 720}, {}}, Shape{"phone-upright-", {1170, 2532}, 3.f},
                               Shape{"phone-across-", {2532, 1170}, 3.f}})
    {
        Studio studio(shape.size, true, shape.density);
        studio.Start();
        TakeControl(studio);
        Autopilot pilot(studio);
        const Vec3 common = studio.Find("Stand 1").Position();
        const Vec3 rare = studio.Find("Stand 2").Position();
        // Halfway between the two stands, and 2.5 to the side along x.
        pilot.WalkTo(common + (rare - common) * 0.5f + Vec3(2.5f, 0, 0), 6);
        studio.Run(1);
        studio.Shoot(fmt::format("{}close", shape.prefix));
        // Up to the common stand from the path, with the rare one just beyond it: its buy frame comes up.
        pilot.WalkTo(common + Vec3(3, 0, -2.5f), 6);
        pilot.WalkTo(common + Vec3(2, 0, -1), 3);
        studio.Run(1);
        studio.Shoot(fmt::format("{}closer", shape.prefix));
    }
}

TEST(Moments, Wheel)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    // Cuts the wait to a tenth of a second, and the Run after it goes past that, so the wheel is
    // ready by the time its screen opens.
    studio.Get<ITimerService>().GetTimer("WHEEL_OF_FORTUNE")->Reset(0.1f);
    studio.Run(0.2f);
    studio.Get<IUIService>().OpenScreen(ScreenIds::Roulette);
    studio.Run(1);
    studio.Shoot("ready");
    studio.Click("Spin");
    // Counted from the click. The shots are closest from 7.8 to 8.8 seconds, at half a second
    // apart.
    ShootAt(studio, {1.f, 3.f, 6.f, 7.8f, 8.3f, 8.8f, 9.5f, 10.5f, 12.f});
}

TEST(Moments, DailyBonus)
{
    Studio studio;
    // Set before Start, so that it already holds when the game begins.
    studio.asksForDailyBonus = true;
    studio.Start();
    studio.Frames(2);
    // Pressed only if the button is there, so the test goes on with or without a cut-scene.
    if (studio.TryFind("Skip Cutscene"))
        studio.Click("Skip Cutscene");
    ASSERT_TRUE(studio.RunUntil([&] { return studio.IsOpen(ScreenIds::DailyBonus); }, 10));
    studio.Run(1);
    studio.Shoot("open");
    studio.Click("Claim");
    ShootAt(studio, {0.2f, 0.5f, 0.9f, 1.4f, 2.f, 3.f});
}

TEST(Moments, OfferOpening)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    studio.Get<IUIService>().OpenScreen(ScreenIds::AdsStarterPack);
    // No time has run since the screen was opened, so this is its first state; ShootAt then
    // follows it by tenths of a second.
    studio.Shoot("0.0s");
    ShootAt(studio, {0.1f, 0.2f, 0.3f, 0.4f});
}

TEST(Moments, FirstFinish)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    // Long enough on the course for the way back to the hub to bring an interstitial, and with it the offer.
    studio.Run(125);
    // Short of the finish, so that the runner still has to cross it for the victory pop-up.
    PutAtFinish(studio, {0, 1, -9});
    ASSERT_TRUE(studio.RunUntil([&] { return studio.IsOpen(ScreenIds::ParkourVictoryPopup); }, 30));
    studio.Run(2.6f);
    studio.Click("Victory Screen/Claim");
    studio.Run(1);
    // Now beyond the finish, for the way back to the hub, once the prize has been claimed.
    PutAtFinish(studio, {0, 1, 4.5f});
    ASSERT_TRUE(studio.RunUntil([&] { return studio.IsOpen(ScreenIds::AdsCountdown); }, 10));
    studio.Run(1);
    studio.Shoot("countdown");
    // The advert is known by its close button, which appears after the countdown.
    ASSERT_TRUE(studio.RunUntil([&] { return studio.TryFind("Close Ad"); }, 20));
    studio.Shoot("ad");
    studio.Click("Close Ad");
    ASSERT_TRUE(studio.RunUntil([&] { return studio.IsOpen(ScreenIds::AdsStarterPack); }, 10));
    // Only a few frames, as the offer must still be growing when the press comes.
    studio.Frames(3);
    PressCloseWhileGrowing(studio, "offer-");
}

TEST(Moments, OfferClosedWhileGrowing)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    // Opens the offer directly, where FirstFinish reaches it through an advert, and so tries the
    // same press without the long run.
    studio.Get<IUIService>().OpenScreen(ScreenIds::AdsStarterPack);
    studio.Frames(2);
    PressCloseWhileGrowing(studio, "");
}
