/*
 * Checks how the answer on consent is asked for, kept and defaulted, by driving a whole game
 * through its screens. An answer must outlive a rebuild, a form that cannot be shown must count as
 * a refusal, and the settings must offer the privacy policy once the configuration names its
 * address.
 */
#include "framework/UI/IUIService.h"
#include "framework/UI/LoadingView.h"
#include "game/Bootstrap/ConsentFlow.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

TEST(Consent, StartUpWaitsForTheAnswerWhichHoldsAfterAKill)
{
    for (const bool accepts : {true, false})
    {
        Game game({.start = false, .asksQuestions = true});
        game.Launch();
        game.Run(20);
        EXPECT_TRUE(game.Get<LoadingView>().IsShown());
        game.Click(accepts ? "Accept" : "Decline");
        EXPECT_EQ(game.Get<ConsentFlow>().UserConsent(), accepts);

        // The test clicks no answer after this, so the value compared below has to come from what
        // outlived the rebuild.
        game.Rebuild();
        game.Launch();
        game.Start();
        EXPECT_EQ(game.Get<ConsentFlow>().UserConsent(), accepts);
    }
}

TEST(Consent, AFormThatCannotBeShownIsANo)
{
    Game game({.start = false, .asksQuestions = true});
    game.AddAsset("Ads/Consent Form.json", R"({"ConsentForm": {"unknown": 1}})");
    game.Start();
    EXPECT_EQ(game.Get<ConsentFlow>().UserConsent(), false);
}

TEST(Consent, TheSettingsLeadToThePrivacyPolicyWhenThereIsOne)
{
    std::string visited;
    Game game({.adjust = [&](ApplicationSettings& settings) {
        // Records the address instead of opening a browser, and reports success for any address
        // that is not empty.
        settings.device.openBrowser = [&](const std::string& address) { return !(visited = address).empty(); };
    }});
    game.Get<IUIService>().OpenScreen(ScreenIds::Settings);
    EXPECT_FALSE(game.TryFind("Privacy"));

    // The address is added while the game is stopped, so that the next start finds it.
    game.Quit();
    game.AddAsset("Configuration/Ads Configuration.json", R"({"policyUrl": "https://example.com/privacy"})");
    game.Start();
    TakeControl(game);
    game.Get<IUIService>().OpenScreen(ScreenIds::Settings);
    game.Click("Privacy");
    EXPECT_EQ(visited, "https://example.com/privacy");
}
