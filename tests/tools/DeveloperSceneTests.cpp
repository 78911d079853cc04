/*
 * Drives the developer scenes through the keyboard and checks what the player, the signs and the
 * saved pictures show. The fixture launches the character scene in a game that has not started its
 * normal flow, and its tests act through `Hold`. The promo test builds its own game, since it
 * needs a window to render with.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Device/Input.h"
#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Spawner.h"
#include "framework/Player/Player.h"
#include "tests/game/support/Game.h"
#include "tools/Character/CharacterScene.h"
#include "tools/DeveloperComponents.h"
#include "tools/Promo/PromoBot.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;

class CharacterScene : public testing::Test
{
protected:
    CharacterScene()
    {
        LaunchCharacterScene(game.App());
        // Gives the player a second to settle on the spawn point before a test looks at it.
        game.Run(1);
    }

    // Runs one more frame after the release, so two holds of the same key in a row are separate
    // presses.
    void Hold(Key key, float seconds = 0.05f)
    {
        game.Get<Input>().Press(key);
        game.Run(seconds);
        game.Get<Input>().Release(key);
        game.Frames();
    }

    Game game{{.start = false}};
};

TEST_F(CharacterScene, TheKeysTakeThePlayerUpWhatCanBeWalkedAndNothingElse)
{
    CharacterActor& actor = *game.Find("Player").Require<Korvane::Player>().actor;
    EXPECT_LT(glm::distance(actor.Position(), game.Find("Spawn Point").Position()), 0.1f);

    for (const std::string name :
         {"Gentle Slope", "Steep Slope", "Too Steep Slope", "Low Steps", "High Steps", "Too High Steps"})
    {
        // Places the player one unit before the obstacle and lets it come to rest, so that any
        // height gained afterwards comes from walking.
        actor.Teleport(game.Find(name).Position() - Axis::Forward);
        game.Run(1);
        Hold(Key::W, 0.6f);
        // The name holds the expected result: those that begin with `Too` must leave the player at
        // 0.5 or lower, the others must lift it above that.
        EXPECT_EQ(actor.Position().y > 0.5f, !name.starts_with("Too")) << name;
    }
}

TEST_F(CharacterScene, TheKeypadHidesWhatItHasCollectedAndBringsItBack)
{
    const Canvas& board = game.Find("Keys/Board").Require<Canvas>();
    // Nothing has been collected yet, so the hiding key must leave the board alone. After key 1
    // has collected, key 2 hides and key 3 brings back.
    Hold(Key::Keypad2);
    EXPECT_TRUE(board.IsEnabled());
    Hold(Key::Keypad1);
    Hold(Key::Keypad2);
    EXPECT_FALSE(board.IsEnabled());
    Hold(Key::Keypad3);
    EXPECT_TRUE(board.IsEnabled());

    const auto sign = [&]
    { return game.Spawn(R"({"template": "Showroom/Sign", "with": {"term": "Parkour/Start"}})").Find("Label"); };
    Object *first = sign(), *hidden = sign(), *gone = sign();
    // This sign is inactive before key 4 collects, so it shows whether key 6 brings back only what
    // the keys themselves had hidden.
    hidden->SetActive(false);
    Hold(Key::Keypad4);
    Hold(Key::Keypad5);
    Object* second = sign();
    // Destroyed after it was collected, so the next round of keys meets an object that is gone.
    // `gone` must not be used from here on.
    gone->Destroy();
    Hold(Key::Keypad4);
    Hold(Key::Keypad5);
    // The first sign was already hidden when key 4 was pressed again; it must stay hidden and
    // still come back together with the second.
    EXPECT_FALSE(first->IsActive() || second->IsActive());
    Hold(Key::Keypad6);
    EXPECT_TRUE(first->IsActive() && second->IsActive());
    EXPECT_FALSE(hidden->IsActive());
}

TEST_F(CharacterScene, DebugWidgetsRemoveThemselves)
{
    // The scene's own debug widgets have had the fixture's second to go; the two spawned below get
    // a single frame.
    EXPECT_TRUE(game.Find("Debug").Children().empty());
    const Object& panel =
        game.Spawn(R"({"children": [{"UIAdsDebugSwitcher": {"adType": "REWARD"}}, {"UIDebugResetSaveButton": {}}]})");
    game.Frames();
    EXPECT_TRUE(panel.Children().empty());
}

TEST(PromoBot, PosesOnATransparentBackgroundAndNeverOverwritesAPictureOfTheSameSecond)
{
    // Declared before the game, whose settings hold its address, so it is destroyed after the
    // game.
    Window window({.size = {64, 36}, .hidden = true});
    Game game({.start = false, .adjust = [&](ApplicationSettings& settings) { settings.window = &window; }});
    // The components must be registered before the template that uses them is spawned.
    RegisterDeveloperComponents(game.App().Components());
    PromoBot& bot = *game.Get<Spawner>().Spawn("Tools/Promo").GetInChildren<PromoBot>();
    game.Frames();
    EXPECT_GT(game.Find("ForearmR").Position().y, game.Find("ArmR").Position().y);

    const TemporaryFolder folder;
    // The path is a prefix, to which the time and the extension are added.
    bot.screenshotPath = (folder.Path() / "Shot ").string();
    for (const int milliseconds : {7, 250})
    {
        // Sets the clock to 7 and then 250 milliseconds after the same second. Padded to three
        // digits they give `01007` and `01250`, so the two names differ.
        game.calendar.now =
            DateTime(DateTime(2030, 3, 9, 18, 5, 1).Ticks() + milliseconds * DateTime::TicksPerSecond / 1000);
        bot.Screenshot();
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Shot 2030-03-09 18_05_01007.png"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "Shot 2030-03-09 18_05_01250.png"));

    const Picture picture = game.Get<Renderer>().Capture(*game.Get<Renderer>().MainCamera(), {64, 36});
    // The corner shows the background, with alpha 0, and the middle of the 64 by 36 picture shows
    // the figure, fully opaque.
    EXPECT_EQ(picture.At(0, 0).a, 0);
    EXPECT_EQ(picture.At(32, 18).a, 255);
}
