/*
 * Pictures the advert screens and cards in three window shapes, each in another language. One
 * studio serves a whole shape, and each screen or card is cleared away before the next comes up.
 */
#include "engine/Localization/Localization.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

void ShootAds(glm::ivec2 size, const char* language)
{
    Studio studio(size);
    studio.Start();
    TakeControl(studio);
    studio.Get<Localization>().SetLanguage(language);
    IUIService& ui = studio.Get<IUIService>();
    const auto shoot = [&](std::string_view name, float seconds)
    {
        studio.Run(seconds);
        studio.Shoot(name);
        ui.CloseAllNonHUDScreens();
    };

    // Added before the request, so that the rewarded screen opens with the currency for a skip in
    // hand.
    studio.Send(AddCurrencyCommand{"skip_ad", 3, "test"});
    studio.Send(RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"});
    shoot("rewarded", 1);
    // A named local, since OpenScreen is given its address; it outlives the picture and the
    // closing.
    const UIAdsFailedScreenArguments consoled(true);
    ui.OpenScreen(ScreenIds::AdsFailed, &consoled);
    shoot("failed", 1);
    ui.OpenScreen(ScreenIds::AdsCountdown);
    shoot("countdown", 0.5f);
    ui.OpenScreen(ScreenIds::RateScreen);
    shoot("rate", 3);

    for (const char* card : {"Skins", "Wheel", "Glider", "Consent"})
    {
        // The std::string makes this compare characters; two plain literals would compare
        // addresses.
        const std::string path =
            card == std::string("Consent") ? "Ads/Consent Form" : fmt::format("Ads/Cards/{}", card);
        Object& shown = studio.Get<Spawner>().Spawn(path);
        // Wide windows wait 3 seconds and upright ones 5.5; 960 x 720 counts as wide.
        shoot(card, size.x > size.y ? 3 : 5.5f);
        // Spawned rather than opened through the UI service, so the card is removed here by hand.
        shown.Destroy();
        studio.Frames();
    }
}

TEST(Ads, Wide)
{
    ShootAds({1280, 720}, "English");
}

TEST(Ads, Narrow)
{
    ShootAds({960, 720}, "Russian");
}

TEST(Ads, Upright)
{
    ShootAds({450, 900}, "Spanish");
}

} // namespace
