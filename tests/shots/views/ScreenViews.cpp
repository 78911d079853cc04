#include "engine/Assets/Assets.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Scene/Spawner.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/ChainOffers/Commands/ClaimChainOfferCommand.h"
#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Localization/LocalizationData.h"
#include "framework/Shop/Commands/ShopCommands.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/UI/UISkinPickButton.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/UI/IUIService.h"
#include "game/Big Checkpoint/RentStand.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

struct Shape
{
    const char* name;
    glm::ivec2 size;
    /// Pixels in a CSS pixel, for a phone's screen.
    std::optional<float> density;
};

/// The phones are 390 x 844 CSS pixels, held either way.
const Shape Shapes[] = {{"4x3", {960, 720}},
                        {"16x9", {1280, 720}},
                        {"21x9", {1680, 720}},
                        {"upright", {540, 1080}},
                        {"phone-upright", {1170, 2532}, 3},
                        {"phone-across", {2532, 1170}, 3}};
constexpr const char* Languages[] = {"en", "es", "ru"};

/// Every screen of the game in one shape and language, each saved as "<screen>-<shape>-<language>.png". The hub's
/// screens come first, then those that the course alone brings up.
class Screens : public testing::TestWithParam<std::tuple<Shape, const char*>>
{
protected:
    Screens() : studio(CurrentShape().size, true, CurrentShape().density) {}

    const Shape& CurrentShape() const { return std::get<0>(GetParam()); }

    void Shoot(std::string_view screen, float settle = 1)
    {
        studio.Run(settle);
        studio.ShootAs(fmt::format("{}-{}-{}", screen, CurrentShape().name, std::get<1>(GetParam())));
        studio.Get<IUIService>().CloseAllNonHUDScreens();
        studio.Frames();
    }

    void Open(std::string_view screen, const char* id, const IUIArguments* arguments = nullptr)
    {
        studio.Get<IUIService>().OpenScreen(id, arguments);
        Shoot(screen);
    }

    template <class Command>
    void Send(std::string_view screen, const Command& command)
    {
        studio.Send(command);
        Shoot(screen);
    }

    /// Spawns what shows itself without a screen, and takes it away again.
    void Show(std::string_view screen, std::string_view path, float settle)
    {
        Object& shown = studio.Get<Spawner>().Spawn(path);
        Shoot(screen, settle);
        shown.Destroy();
        studio.Frames();
    }

    /// The screens with counters, as a long play leaves them: a balance of six digits in each, which must still read.
    void ShootRich()
    {
        constexpr std::int64_t Rich = 999'999;
        constexpr const char* Currencies[] = {"coins", "gems", "skip_ad"};
        ICurrencyService& wallet = studio.Get<ICurrencyService>();
        std::int64_t gained[std::size(Currencies)];
        for (std::size_t each = 0; each < std::size(Currencies); ++each)
        {
            gained[each] = Rich - wallet.GetCurrencyAmount(Currencies[each]);
            studio.Send(AddCurrencyCommand{Currencies[each], gained[each], "shot"});
        }
        // Long enough for the counters to count up to it.
        constexpr float Counted = 1.5f;
        Shoot("hud-rich", Counted);
        studio.Send(OpenShopGroupCommand{"currency"});
        Shoot("shop-rich", Counted);
        const UISkinsScreenArguments body(SkinSlot::BodySkin);
        studio.Get<IUIService>().OpenScreen(ScreenIds::SkinSelector, &body);
        Shoot("skins-rich", Counted);
        for (std::size_t each = 0; each < std::size(Currencies); ++each)
            studio.Send(RemoveCurrencyCommand{Currencies[each], gained[each], "shot"});
        studio.Run(Counted);
    }

    Studio studio;
};

TEST_P(Screens, Every)
{
    studio.asksForDailyBonus = true;
    studio.Launch();
    LocalizationData& languages = studio.Get<LocalizationData>();
    for (const Language& language : languages.LanguagesList())
        if (language.Code == std::get<1>(GetParam()))
            languages.SetCurrentLanguage(language);
    studio.Frames(8);
    Shoot("loading", 0);
    studio.Start();
    TakeControl(studio);
    Shoot("hud");

    for (const char* group : {"features", "currency", "boxes", "tickets"})
        Send(fmt::format("shop-{}", group), OpenShopGroupCommand{group});
    for (const char* offer : {"bundle_pirate", "box_legendary"})
        Send(fmt::format("offer-{}", offer), OpenPurchaseCommand{offer});
    Send("wheel-chances", ShowRouletteChancesCommand());
    for (const auto& rarity : EnumNames(Rarity{}))
        Send(fmt::format("skin-chances-{}", rarity.name), ShowParkourSkinChancesCommand{rarity.value});
    for (const auto& slot : EnumNames(SkinSlot{}))
    {
        const UISkinsScreenArguments arguments(slot.value);
        studio.Get<IUIService>().OpenScreen(ScreenIds::SkinSelector, &arguments);
        // The slot's most splendid skin, tried on.
        studio.Find("Wardrobe").GetAllInChildren<UISkinPickButton>().back()->OnPicked.Emit();
        Shoot(fmt::format("skins-{}", slot.name));
    }
    for (const char* skin : {"body_dino", "glider_dragon"})
        Send(fmt::format("received-{}", skin), UnlockSkinCommand{skin, true, "shot"});

    Open("settings", ScreenIds::Settings);
    Open("language", "LANGUAGE");
    Open("rate", ScreenIds::RateScreen);
    Open("wheel", ScreenIds::Roulette);
    Open("starter-pack", ScreenIds::AdsStarterPack);
    studio.Send(ClaimChainOfferCommand());
    studio.calendar.now = studio.calendar.now.AddDays(1);
    Open("daily-bonus", ScreenIds::DailyBonus);
    Open("chain-offers", "CHAIN_OFFERS");

    studio.Send(AddCurrencyCommand{"skip_ad", 3, "shot"});
    Send("rewarded-ad", RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"});
    // As the hub's stand asks for it, with a row that shows the skin, its slot and how long it is lent for.
    studio.Find("Rent Stand").Require<Tamberlo::RentStand>().OnRequestSkinRent();
    Shoot("rent-rewarded-ad");
    // As it comes up over the shop, with counters of its own.
    studio.Send(OpenShopGroupCommand{"tickets"});
    Send("shop-rewarded-ad", RequestRewardedCommand{.CanBeSkipped = true, .RewardTerm = "Common/Free"});
    for (const bool consoled : {true, false})
    {
        const UIAdsFailedScreenArguments arguments(consoled);
        Open(consoled ? "ad-failed-gift" : "ad-failed", ScreenIds::AdsFailed, &arguments);
    }
    studio.Get<IUIService>().OpenScreen(ScreenIds::AdsCountdown);
    Shoot("ad-countdown", 0.5f);
    // Long enough for a house ad to offer its way out.
    for (const std::string& card : studio.Get<Assets>().Read<std::vector<std::string>>("Ads/House Ads"))
        Show(fmt::format("house-ad-{}", card.substr(card.rfind('/') + 1)), card, 5.5f);
    Show("consent", "Ads/Consent Form", 1);

    Autopilot pilot(studio);
    ASSERT_TRUE(pilot.RunTo(1));
    Shoot("hud-course", 0.6f);
    ASSERT_TRUE(pilot.FallOff());
    Shoot("failed");
    pilot.Continue();
    TakeControl(studio);
    PutAtFinish(studio, {0, 1, -9});
    ASSERT_TRUE(studio.RunUntil([&] { return studio.IsOpen(ScreenIds::ParkourVictoryPopup); }, 30));
    Shoot("victory", 2.6f);
    // Last, so that the other pictures are taken at the same moments of the hub's life whether or not these are.
    ShootRich();
}

INSTANTIATE_TEST_SUITE_P(, Screens, testing::Combine(testing::ValuesIn(Shapes), testing::ValuesIn(Languages)),
                         [](const auto& info)
                         {
                             std::string name =
                                 fmt::format("{}_{}", std::get<0>(info.param).name, std::get<1>(info.param));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
