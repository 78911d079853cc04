/*
 * Checks when the rating screen appears and what an answer does. The fixture launches the game
 * with a store address, stores consent and then starts it; the tests raise requests through an ad
 * or the handler, close the other screens and press a star. A low answer leaves the question open
 * for later, while a high one ends the asking.
 */
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Rate/RatePopupHandler.h"
#include "framework/UI/IUIService.h"
#include "services/Consent/StoredConsent.h"
#include "tests/game/support/AnalyticEvents.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

namespace Korvane
{
namespace
{

using namespace Engine;
using namespace Testing;

class Rate : public testing::Test
{
protected:
    Rate()
    {
        game.AddAsset("Settings/Build.json", R"({"storeUrl": "https://store.example/tamberlo"})");
        ConfigureRun(game, R"({"startCutsceneActive": false})");
        game.Launch();
        // Consent is reached through the launched app, yet has to be stored before Start, so it
        // sits between the two calls.
        game.Get<Services::StoredConsent>().Store(true);
        game.Start();
    }

    bool AsksOnceScreensClose()
    {
        // A rating screen that is already open is left alone, as closing the screens would dismiss
        // the very thing being looked for.
        if (!game.IsOpen(ScreenIds::RateScreen))
            game.Get<IUIService>().CloseAllNonHUDScreens();
        game.Frames(2);
        return game.IsOpen(ScreenIds::RateScreen);
    }

    // Declared before game, so that it outlives the callback that writes to it.
    std::vector<std::string> visited;
    Game game{{.start = false,
               .adjust =
                   [this](ApplicationSettings& settings)
               {
                   // emplace_back returns the new string, so the address is recorded and the
                   // result is true for one that is not empty.
                   settings.device.openBrowser = [this](const std::string& address)
                   { return !visited.emplace_back(address).empty(); };
               },
               .asksQuestions = true}};
};

TEST_F(Rate, ItIsAskedAfterAdsAndLaterLaunchesUntilTheAnswerIsGood)
{
    EXPECT_FALSE(AsksOnceScreensClose());
    game.Send(ShowRewardedCommand{"gift"});
    game.WatchAd();
    ASSERT_TRUE(game.IsOpen(ScreenIds::RateScreen));
    game.Click("Star 3");
    EXPECT_FALSE(AsksOnceScreensClose());
    EXPECT_TRUE(visited.empty());

    game.Restart();
    ASSERT_TRUE(AsksOnceScreensClose());
    game.Click("Star 4");
    EXPECT_THAT(visited, testing::ElementsAre("https://store.example/tamberlo"));
    EXPECT_THAT(JsonEvents(game, "Rate"), testing::ElementsAre(R"(Rate: {"RateValue":3})", R"(Rate: {"RateValue":4})"));

    game.Restart();
    EXPECT_FALSE(AsksOnceScreensClose());
}

TEST_F(Rate, RequestsWaitForTheOpenScreenAndTakeTurns)
{
    game.Get<IUIService>().OpenScreen(ScreenIds::AdsFailed);
    for (int request = 0; request < 3; ++request)
        game.Get<RatePopupHandler>().ShowRatePopup();
    game.Run(1);
    EXPECT_FALSE(game.IsOpen(ScreenIds::RateScreen));

    for (const char* star : {"Star 1", "Star 5"})
    {
        ASSERT_TRUE(AsksOnceScreensClose());
        game.Click(star);
    }
    // Three requests were queued but only two are answered: the good answer, five stars, ends the
    // asking and the third is not shown.
    EXPECT_FALSE(AsksOnceScreensClose());
}

} // namespace
} // namespace Korvane
