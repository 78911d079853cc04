#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/Button.h"
#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Character/CharacterActor.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/UI/IUIService.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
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

void ExpectPressable(Game& game, Object& button)
{
    const Area bounds = button.Require<Rect>().ScreenBounds();
    const Vec2 size = game.Get<CanvasSystem>().GetScreen().size;
    EXPECT_TRUE(bounds.min.x > -1 && bounds.min.y > -1 && bounds.max.x < size.x + 1 && bounds.max.y < size.y + 1)
        << button.Path() << " is off the screen";
    const Object* hit = game.Get<CanvasSystem>().ObjectAt(bounds.Center());
    EXPECT_TRUE(IsReachable(game, button)) << button.Path() << " is covered by " << (hit ? hit->Path() : "nothing");
}

/// In every shape and language. A missing term is a logged error, which fails the test by itself.
void ExpectSound(Game& game, const char* screenId)
{
    ASSERT_TRUE(game.RunUntil([&] { return game.IsOpen(screenId); }, 30)) << screenId;
    game.Run(1);
    Object& screen = game.Get<IUIService>().GetScreen(screenId).GetObject();
    LocalizationData& languages = game.Get<LocalizationData>();
    for (const auto& language : languages.LanguagesList())
    {
        languages.SetCurrentLanguage(language);
        for (const Vec2 size : {Vec2{960, 720}, Vec2{1680, 720}, Vec2{540, 1080}, Vec2{1280, 720}})
        {
            SCOPED_TRACE(fmt::format("at {} x {}", size.x, size.y));
            game.Get<CanvasSystem>().SetScreen({size});
            game.Frames(2);
            for (Text* text : screen.GetAllInChildren<Text>())
                EXPECT_FALSE(text->GetObject().IsActive() && text->Arranged().Overflows())
                    << text->GetObject().Path() << " overflows with " << text->GetText();
            // What is in a list may be scrolled out of sight, and a backdrop is covered by its panel.
            for (Button* button : screen.GetAllInChildren<Button>())
                if (Object& object = button->GetObject(); object.IsActive() && !object.GetInParents<ScrollList>() &&
                                                          object.Require<Rect>().ScreenBounds().Size().x < size.x - 1)
                    ExpectPressable(game, object);
        }
    }
    EXPECT_TRUE(game.IsOpen(screenId)) << screenId << " closed before it had been looked at";
}

TEST(ScreenLayout, EveryScreenIsSoundInEveryShapeAndLanguage)
{
    Game game({.mobile = true});
    Autopilot pilot(game);
    IUIService& ui = game.Get<IUIService>();
    const auto check = [&](const char* screenId)
    {
        ExpectSound(game, screenId);
        ui.CloseAllNonHUDScreens();
        game.Frames();
    };

    check(ScreenIds::Hud);
    game.calendar.now = game.calendar.now.AddDays(1);
    for (const char* id : {ScreenIds::Shop, ScreenIds::Settings, "LANGUAGE", ScreenIds::Roulette, ScreenIds::DailyBonus,
                           "CHAIN_OFFERS", ScreenIds::AdsStarterPack, ScreenIds::RateScreen})
    {
        ui.OpenScreen(id);
        check(id);
    }
    for (const auto& slot : EnumNames(SkinSlot{}))
    {
        const UISkinsScreenArguments arguments(slot.value);
        ui.OpenScreen(ScreenIds::SkinSelector, &arguments);
        check(ScreenIds::SkinSelector);
    }
    game.Send(ShowRouletteChancesCommand());
    check(ScreenIds::Chance);
    game.Send(UnlockSkinCommand{"glider_dragon", true, "test"});
    check(ScreenIds::SkinReceived);
    const UIAdsFailedScreenArguments consoled(true);
    ui.OpenScreen(ScreenIds::AdsFailed, &consoled);
    check(ScreenIds::AdsFailed);

    ASSERT_TRUE(pilot.RunTo(1));
    check(ScreenIds::Hud);
    pilot.WalkTo(PlayerOf(game).actor->Position() + CurrentCheckpointOf(game).GetObject().Right() * 60.0f);
    ExpectSound(game, ScreenIds::ParkourFailedPopup);
    pilot.Continue();
    TakeControl(game);
    PlayerOf(game).actor->Teleport(LevelOf(game).CurrentCheckpoints.back()->GetObject().ToWorld({0, 1, -9}));
    game.Run(4);
    check(ScreenIds::ParkourVictoryPopup);

    game.Send(AddCurrencyCommand{"skip_ad", 3, "test"});
    game.Send(RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"});
    check(ScreenIds::RewardedAd);
    ui.OpenScreen(ScreenIds::AdsCountdown);
    check(ScreenIds::AdsCountdown);
}

} // namespace
} // namespace Tamberlo
