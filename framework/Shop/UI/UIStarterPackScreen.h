/*
 * Opens a pop-up for one configured purchase, scales it in and closes it once the purchase becomes
 * unavailable. The purchase is looked up once, in Construct, so the registry must already hold it
 * by then. Each opening checks again whether it can still be offered.
 */
#pragma once

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Linker.h"
#include "framework/Purchases/Data/PurchaseModel.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Shop/UI/UIShopBigFrame.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Offers the catalogue's pop-up pack, for as long as it can be bought.
class UIStarterPackScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override
    {
        UIScreen::Describe(fields);
        fields("bigFrame", _bigFrame)("starterPack", _starterPack)("targetScale", _targetScale)("duration", _duration);
    }

    void Construct(IConfigurationProvider& configurationProvider, PurchaseModel& purchaseModel,
                   ShopRegistry& shopRegistry, Engine::Tweens& tweens)
    {
        _tweens = &tweens;
        _purchaseModel = &purchaseModel;
        _purchase = shopRegistry.FindPurchase(configurationProvider.Get<PurchaseConfiguration>().popupPurchaseId);
    }

    void Open(const IUIArguments* arguments) override
    {
        UIScreen::Open(arguments);
        // A one-time pack closes the screen once bought, while a repeatable one is offered again.
        // A purchase that was not found also ends here, before the dereferences below.
        if (!_purchase || (_purchase->oneTime && _purchaseModel->WasBought(_purchase->id)))
            return Close();
        // The last opening left the pack at its target scale, so it is reset for the tween to grow
        // from zero again.
        _starterPack->SetLocalScale(Engine::Vec3{0});
        _tweens->Scale(*_starterPack, Engine::Vec3{_targetScale}, {.duration = _duration});
        _bigFrame->SetPurchase(*_purchase);
        ListenWhileActive(_purchase->OnBecomeUnavailable, [this] { Close(); });
    }

private:
    Engine::Handle<UIShopBigFrame> _bigFrame;
    Engine::Handle<Engine::Object> _starterPack;
    float _targetScale = 1;
    float _duration = 0.3f;
    Engine::Tweens* _tweens = nullptr;
    PurchaseModel* _purchaseModel = nullptr;
    Purchase* _purchase = nullptr;
};

} // namespace Korvane
