/*
 * Tests how open screens together decide what is locked, hidden, paused or cleared in a mobile
 * game, and what remains when they are closed, unregistered or left behind with their scene.
 * Screens spawns screens with chosen flags, reads the combined effects as one string, and stands
 * in as the handler of interstitial requests to record which placements closing asks for.
 */
#include "engine/Core/Time.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Input/IInputService.h"
#include "framework/Scenes/ISceneLoader.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/LoadingView.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

struct Screens : testing::Test, ICommandHandler<RequestInterstitialCommand>
{
    Screens()
    {
        TakeControl(game);
        game.Get<ICommandProcessor>().RegisterHandler<RequestInterstitialCommand>(*this);
    }

    // The comma lets one return statement both record the placement and report the command as
    // handled.
    bool Handle(const RequestInterstitialCommand& command) override { return placements.push_back(command.Id), true; }

    UIScreen& Register(const std::string& id, int layer, std::string_view flags = "{}")
    {
        auto& screen = game.Spawn(fmt::format(R"({{"UIScreen": {}}})", flags)).Require<UIScreen>();
        ui.RegisterScreen(screen, id, layer);
        return screen;
    }

    /// Which of the effects of open screens are in force.
    std::string Effects()
    {
        // Input is tested by setting Run and reading it back: a lock makes it come back false.
        // Each effect in force adds a word with a space after it, so no effects at all give an
        // empty string.
        IInputService& input = game.Get<IInputService>();
        input.Set("Run", true);
        return fmt::format("{}{}{}{}", input.GetBool("Run") ? "" : "locked ", game.IsOpen("HUD") ? "" : "hidden ",
                           game.Get<Time>().scale == 0 ? "paused " : "",
                           game.Get<Renderer>().environment.fog.enabled ? "" : "clear ");
    }

    // Declared before the game, so it is destroyed after it and can still take a request made
    // while the game shuts down.
    std::vector<std::string> placements;
    Game game{{.mobile = true}};
    // Taken from the game, so it has to be declared after it.
    IUIService& ui = game.Get<IUIService>();
};

} // namespace

TEST_F(Screens, EffectsFollowWhatIsOpenWhateverTheOrderAndHoweverOftenAsked)
{
    UIScreen& first = Register("A", 5, R"({"PauseGame": true, "HideFog": true})");
    UIScreen& second = Register("B", 4, R"({"HideHUD": false, "HideFog": true})");
    ui.OpenScreen("A");
    ui.OpenScreen("A");
    ui.OpenScreen("B");
    EXPECT_EQ(Effects(), "locked hidden paused clear ");
    // B was opened last but has the lower layer, 4 against 5, so it must still lie beneath A. The
    // parents are compared because they carry the order of the layers.
    EXPECT_LT(second.GetObject().Parent()->SiblingIndex(), first.GetObject().Parent()->SiblingIndex());

    first.Close();
    first.Close();
    // B leaves the HUD alone but hides the fog too, so closing A brings back the HUD and the time,
    // and not the fog. A was opened twice, and its first close must be enough.
    EXPECT_EQ(Effects(), "locked clear ");
    second.Close();
    EXPECT_EQ(Effects(), "");
    EXPECT_FALSE(ui.IsScreenOpened().Value());
    // Close was called three times, once on a screen already closed, and only two requests follow.
    EXPECT_THAT(placements, testing::ElementsAre("UI_CLOSE", "UI_CLOSE"));
}

TEST_F(Screens, ClosingAllSparesAScreenThatCannotBeClosed)
{
    Register("A", 5, R"({"CantBeClosed": true})");
    Register("B", 6);
    ui.OpenScreen("A");
    ui.OpenScreen("B");
    ui.CloseAllNonHUDScreens();
    EXPECT_TRUE(game.IsOpen("A") && !game.IsOpen("B") && ui.IsScreenOpened().Value());
}

TEST_F(Screens, UnregisteringAnOpenScreenReleasesItsEffectsWithoutClosingIt)
{
    Register("A", 5, R"({"PauseGame": true})");
    ui.OpenScreen("A");
    ui.UnregisterScreen("A");
    game.Frames();

    EXPECT_EQ(Effects(), "");
    EXPECT_FALSE(ui.IsScreenOpened().Value());
    EXPECT_TRUE(placements.empty());
    ui.OpenScreen("A");
    EXPECT_THAT(game.TakeErrors(), testing::ElementsAre(testing::EndsWith("Trying to open unregistered screen A")));
}

TEST_F(Screens, LeavingASceneTakesItsScreensAlongAndItCanBeEnteredAgain)
{
    game.AddAsset("Scenes/Empty.json", "{}");
    ISceneLoader& loader = game.Get<ISceneLoader>();
    const auto load = [&](const char* scene)
    {
        // The view is read straight after Load, before the wait can finish the loading. In the
        // result the wait stands before shown, so it is run even when the view never appeared.
        loader.Load(scene);
        const bool shown = game.Get<LoadingView>().IsShown();
        return game.RunUntil([&] { return !loader.LoadingInProgress(); }) && shown;
    };
    EXPECT_FALSE(load("Parkour")) << "it is the active scene";
    ui.OpenScreen(ScreenIds::Settings);

    EXPECT_TRUE(load("Empty"));
    EXPECT_THROW(ui.GetScreen(ScreenIds::Hud), std::logic_error);
    // Settings was left open in the old scene, and must not count as open in the new one.
    EXPECT_FALSE(ui.IsScreenOpened().Value());

    EXPECT_TRUE(load("Parkour"));
    TakeControl(game);
    EXPECT_EQ(Effects(), "");
}
