/*
 * Opens the screens and cards of the game and checks their layout in each language and in four
 * screen shapes: no active text may overflow, and the buttons that count must be on the screen,
 * uncovered and large enough. ExpectSound does this for one object, with ShouldBePressable
 * choosing the buttons and ExpectPressable testing them. The overload that takes an id first waits
 * for that screen to open. The first test leads the game from screen to screen by commands and by
 * playing, and the second spawns the cards directly.
 */
#include "engine/Assets/Assets.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/Button.h"
#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Spawner.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/UI/IUIService.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/support/Pointing.h"

#include <gtest/gtest.h>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;

bool Contains(const Area& outer, const Area& inner)
{
    // One pixel of slack on each side, so rounding does not count as sticking out.
    return inner.min.x > outer.min.x - 1 && inner.min.y > outer.min.y - 1 && inner.max.x < outer.max.x + 1 &&
           inner.max.y < outer.max.y + 1;
}

/// On the screen, on top where it is pressed, and as big as a fingertip.
void ExpectPressable(Game& game, Object& button)
{
    constexpr float FingerUnits = 96;
    const Area bounds = button.Require<Rect>().ScreenBounds();
    const Vec2 size = game.Get<CanvasSystem>().GetScreen().size;
    EXPECT_TRUE(Contains({Vec2(0), size}, bounds)) << button.Path() << " is off the screen";
    // Looked up only for the message, to name what lies on top.
    const Object* hit = game.Get<CanvasSystem>().ObjectAt(bounds.Center());
    EXPECT_TRUE(IsReachable(game, button)) << button.Path() << " is covered by " << (hit ? hit->Path() : "nothing");
    // Bounds are in pixels and the limit is in canvas units, so the scale is divided out: 48
    // pixels at a scale of 0.5 are 96 units.
    const Vec2 units = bounds.Size() / Canvas::RootOf(button)->Scale();
    EXPECT_GE(std::min(units.x, units.y) + 1, FingerUnits)
        << button.Path() << " is " << units.x << " x " << units.y << " units";
}

/// What is in a list counts where the list shows it whole; a backdrop that fills the screen is covered by its panel.
bool ShouldBePressable(Object& object, Vec2 screen)
{
    // Anything as wide as the screen is taken for a backdrop and left out.
    const Area bounds = object.Require<Rect>().ScreenBounds();
    if (!object.IsActive() || bounds.Size().x >= screen.x - 1)
        return false;
    const ScrollList* list = object.GetInParents<ScrollList>();
    return !list || Contains(list->GetObject().Require<Rect>().ScreenBounds(), bounds);
}

/// In every shape and language. A missing term is a logged error, which fails the test by itself.
void ExpectSound(Game& game, Object& screen)
{
    LocalizationData& languages = game.Get<LocalizationData>();
    for (const auto& language : languages.LanguagesList())
    {
        languages.SetCurrentLanguage(language);
        // The last shape is 1280 x 720, so the game goes on in that shape after the check,
        // whatever came before.
        for (const Vec2 size : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{540, 1080}, Vec2{1280, 720}})
        {
            SCOPED_TRACE(fmt::format("{} at {} x {}", language.Id, size.x, size.y));
            game.Get<CanvasSystem>().SetScreen({size});
            // The new language and size need frames to reach the layout before it is measured.
            game.Frames(2);
            for (Text* text : screen.GetAllInChildren<Text>())
                EXPECT_FALSE(text->GetObject().IsActive() && text->Arranged().Overflows())
                    << text->GetObject().Path() << " overflows with " << text->GetText();
            for (Button* button : screen.GetAllInChildren<Button>())
                if (ShouldBePressable(button->GetObject(), size))
                    ExpectPressable(game, button->GetObject());
        }
    }
}

void ExpectSound(Game& game, const char* screenId)
{
    // The assertion leaves only this helper. The calling test goes on with its next screen.
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(screenId); }, 30)) << screenId;
    game.Run(1);
    ExpectSound(game, game.Get<IUIService>().GetScreen(screenId).GetObject());
    // The check runs two frames for each shape in each language, and a screen that closed by
    // itself in that time would have been measured only in part.
    EXPECT_TRUE(game.IsOpen(screenId)) << screenId << " closed before it had been looked at";
}

TEST(ScreenLayout, EveryScreenIsSoundInEveryShapeAndLanguage)
{
    Game game({.mobile = true});
    Autopilot pilot(game);
    IUIService& ui = game.Get<IUIService>();
    // Closes what is open after each check, so that no screen covers the buttons of the next one.
    const auto check = [&](const char* screenId)
    {
        ExpectSound(game, screenId);
        ui.CloseAllNonHUDScreens();
        game.Frames();
    };

    check(ScreenIds::Hud);
    game.calendar.now = game.calendar.now.AddDays(1);
    for (const char* id : {ScreenIds::Settings, "LANGUAGE", ScreenIds::Roulette, ScreenIds::DailyBonus, "CHAIN_OFFERS",
                           ScreenIds::AdsStarterPack, ScreenIds::RateScreen})
    {
        ui.OpenScreen(id);
        check(id);
    }
    const ShopRegistry& shop = game.Get<ShopRegistry>();
    // Groups that the shop does not show are passed over, and the others are each opened by their
    // own command.
    for (const std::string& group : shop.AvailableGroupIds)
        if (shop.IdGroupMap.at(group)->showInShop)
        {
            SCOPED_TRACE(group);
            game.Send(OpenShopGroupCommand{group});
            check(ScreenIds::Shop);
        }
    // The selector is opened once for each slot, since its content depends on the arguments.
    for (const auto& slot : EnumNames(SkinSlot{}))
    {
        const UISkinsScreenArguments arguments(slot.value);
        ui.OpenScreen(ScreenIds::SkinSelector, &arguments);
        check(ScreenIds::SkinSelector);
    }
    // From here the screens are mostly reached by the commands that lead to them in the game, not
    // opened by id.
    game.Send(ShowRouletteChancesCommand());
    check(ScreenIds::Chance);
    game.Send(ShowParkourSkinChancesCommand{Rarity::EPIC});
    check(ScreenIds::Chance);
    game.Send(UnlockSkinCommand{"glider_dragon", true, "test"});
    check(ScreenIds::SkinReceived);
    const UIAdsFailedScreenArguments consoled(true);
    // The arguments are passed by address, so they are kept in a variable that outlives the check.
    ui.OpenScreen(ScreenIds::AdsFailed, &consoled);
    check(ScreenIds::AdsFailed);

    // A stretch of the course is run first, so the HUD is checked a second time in the middle of a
    // run.
    ASSERT_TRUE(pilot.RunTo(1));
    check(ScreenIds::Hud);
    // Sixty units to the side take the runner off the course, which ends in the failure popup.
    pilot.WalkTo(PlayerOf(game).actor->Position() + CurrentCheckpointOf(game).GetObject().Right() * 60.0f);
    // ExpectSound is called without closing the popup, because the autopilot still needs it to
    // continue the run.
    ExpectSound(game, ScreenIds::ParkourFailedPopup);
    pilot.Continue();
    TakeControl(game);
    PutAtFinish(game, {0, 1, -9});
    // Gives the finish time to bring up the victory popup before the check waits for it.
    game.Run(4);
    check(ScreenIds::ParkourVictoryPopup);

    // With this currency in hand and an ad that can be skipped, the ad screen has its choice to
    // show.
    game.Send(AddCurrencyCommand{"skip_ad", 3, "test"});
    game.Send(RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"});
    check(ScreenIds::RewardedAd);
    ui.OpenScreen(ScreenIds::AdsCountdown);
    check(ScreenIds::AdsCountdown);
}

/// What shows itself over the game without being a screen: the house ads, once they offer a way out, and the
/// consent form.
TEST(ScreenLayout, EveryCardIsSoundInEveryShapeAndLanguage)
{
    Game game({.mobile = true});
    // The paths come from the asset itself, so a card added to that list is checked without a
    // change here.
    std::vector<std::string> cards = game.Get<Assets>().Read<std::vector<std::string>>("Ads/House Ads");
    cards.push_back("Ads/Consent Form");
    for (const std::string& path : cards)
    {
        SCOPED_TRACE(path);
        Object& card = game.Get<Spawner>().Spawn(path);
        // Six seconds pass before the check, so that the way out is there to be measured.
        game.Run(6);
        ExpectSound(game, card);
        // Removed, with a frame to take effect, before the next card is spawned. Otherwise the old
        // card could cover its buttons.
        card.Destroy();
        game.Frames();
    }
}

} // namespace
} // namespace Tamberlo
