/*
 * Walks through the shop and the hub's other screens in one pass, at a given picture size and
 * language, and is run once wide and once upright. Each step opens a screen by command or id, then
 * a shared lambda settles, shoots and closes it, so that the next starts from the bare HUD.
 */
#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

// The language is an index into the game's own list, and at() throws if the list is shorter.
void ShootShop(glm::ivec2 size, std::size_t language)
{
    Studio studio(size);
    studio.asksForDailyBonus = true;
    studio.Launch();
    studio.Frames(20);
    LocalizationData& languages = studio.Get<LocalizationData>();
    languages.SetCurrentLanguage(languages.LanguagesList().at(language));
    studio.Shoot("loading");
    studio.Start();
    TakeControl(studio);
    IUIService& ui = studio.Get<IUIService>();
    const auto shoot = [&](std::string_view name)
    {
        studio.Run(1);
        studio.Shoot(name);
        ui.CloseAllNonHUDScreens();
    };

    shoot("hud");
    for (const char* group : {"features", "currency", "boxes", "tickets"})
    {
        studio.Send(OpenShopGroupCommand{group});
        shoot(group);
    }
    for (const char* offer : {"bundle_pirate", "box_legendary"})
    {
        studio.Send(OpenPurchaseCommand{offer});
        shoot(offer);
    }
    studio.Send(OpenShopAdditionalObjectCommand{"WHEEL_OF_FORTUNE"});
    shoot("wheel");
    studio.Send(ShowRouletteChancesCommand());
    shoot("wheel-chances");
    studio.Send(ShowParkourSkinChancesCommand{Rarity::EPIC});
    shoot("skin-chances");

    studio.Send(ClaimChainOfferCommand());
    // Moves the calendar on only after the claim, so the daily bonus and chain offers are pictured
    // a day later than it.
    studio.calendar.now = studio.calendar.now.AddDays(1);
    for (const char* screen : {"DAILY_BONUS", "CHAIN_OFFERS", "ROULETTE", "ADS_STARTER_PACK", "Settings", "LANGUAGE"})
    {
        ui.OpenScreen(screen);
        shoot(screen);
    }
}

} // namespace

TEST(Shop, Wide)
{
    ShootShop({1280, 720}, 0);
}

TEST(Shop, Upright)
{
    ShootShop({540, 1080}, 2);
}
