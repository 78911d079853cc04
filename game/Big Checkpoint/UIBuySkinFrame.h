/*
 * Shows the buy offer for the shop stand that the level model names as current. While the frame is
 * active it follows CurrentShopStand: a stand opens the frame with its skin and price, and no
 * stand closes it. The buy button reports a completed purchase, and only then is the skin
 * unlocked, counted and reported to analytics.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Currency/UI/UICurrencyBuyButton.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "game/Big Checkpoint/ShopStand.h"

namespace Tamberlo
{

/// The HUD's offer of the skin on the stand that the player is at.
class UIBuySkinFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("content", _content)("skinIcon", _skinIcon)("buyButton", _buyButton);
        fields("skinFrameBackground", _skinFrameBackground)("backgroundRarityMap", _backgroundRarityMap);
        fields("panelBackground", _panelBackground)("panelRarityMap", _panelRarityMap);
    }

    void Construct(Korvane::ICommandProcessor& commandProcessor, ParkourLevelModel& levelModel,
                   Korvane::IAnalyticService& analyticService)
    {
        _commandProcessor = &commandProcessor;
        _levelModel = &levelModel;
        _analyticService = &analyticService;
    }

private:
    void OnCreate() override
    {
        // The purchase listener is set up at creation, while following the stand waits for
        // activation.
        Listen(_buyButton->OnBuySuccess, [this] { OnBought(); });
    }
    void OnActivate() override
    {
        // The handle may hold no stand, and Show takes the null pointer as the order to close.
        Follow(_levelModel->CurrentShopStand, [this](const Engine::Handle<ShopStand>& stand) { Show(stand.Get()); });
    }

    void Show(const ShopStand* stand)
    {
        _content->SetActive(stand != nullptr);
        if (!stand)
            return _buyButton->Deactivate();
        // Kept apart from the stand, since OnBought needs the skin when the stand may be gone.
        _skin = stand->OfferedSkin();
        // at() throws for a rarity without an entry, so both colour maps must cover each rarity
        // that a stand can offer.
        _skinFrameBackground->SetColor(_backgroundRarityMap.at(_skin->Rarity));
        _panelBackground->SetColor(_panelRarityMap.at(_skin->Rarity));
        _skinIcon->SetSprite(_skin->Icon);
        _buyButton->Activate(stand->Price(), "parkour_checkpoint_shop_stand", &stand->PriceDefinition());
    }

    void OnBought()
    {
        // Unlocking can make the stand destroy itself through its SkinUnlockedEvent listener, so
        // the steps from here on read _skin and never the stand.
        _commandProcessor->Process(Korvane::UnlockSkinCommand{_skin->ID, true, "big_checkpoint_shop_stand"});
        // Counted before the event is sent, so the event includes this purchase: with two bought
        // earlier, Count is 3.
        _levelModel->ShopStandSkinsPurchased.Add(1);
        _analyticService->SendDesignEvent(
            "Hub Skin Purchased", Korvane::AnalyticParameters{{"Skin Id", _skin->AnalyticsName()},
                                                              {"Count", _levelModel->ShopStandSkinsPurchased.Value()}});
        Show(nullptr);
    }

    Engine::Handle<Engine::Object> _content;
    Engine::Handle<Engine::Image> _skinIcon;
    Engine::Handle<Engine::Image> _skinFrameBackground;
    Engine::Handle<Engine::Image> _panelBackground;
    Engine::Handle<Korvane::UICurrencyBuyButton> _buyButton;
    std::map<Korvane::Rarity, Engine::Color> _backgroundRarityMap;
    std::map<Korvane::Rarity, Engine::Color> _panelRarityMap;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    ParkourLevelModel* _levelModel = nullptr;
    Korvane::IAnalyticService* _analyticService = nullptr;
    // Null until the first stand is shown. Closing the frame leaves it set.
    const Korvane::Skin* _skin = nullptr;
};

} // namespace Tamberlo
