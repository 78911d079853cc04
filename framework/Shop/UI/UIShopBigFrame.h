#pragma once

#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Scene/Handle.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Purchases/UI/OfferLabels.h"

namespace Engine
{
class Image;
}

namespace Korvane
{

class ISkinApplicator;
class ISkinsRegistry;
class UIPurchaseButton;
class UIRewardFrame;

/// Shows one shop item in full: an offer's picture or mannequin, rewards and price, or an additional object.
class UIShopBigFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(ICommandProcessor& commandProcessor, ISkinsRegistry& skinsRegistry, Services::IStorePrices& prices);

    /// For an offer that has a base and a framed look.
    void SetPurchase(const Purchase& purchase);
    void SetAdditionalObject(const PurchaseGroupAdditionalObject& object);
    void OnHelpButtonClicked();

private:
    void SetVisual(const FramedPurchaseVisual& visual);
    void ShowRewards(const Purchase& purchase);
    /// Puts a skin reward on the mannequin, and tells whether it was one.
    bool TryWear(const Reward& reward);

    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    Engine::Handle<Engine::Image> _image;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<UIRewardFrame> _mainRewardFrame;
    Engine::Asset<Engine::Template> _rewardFrameTemplate;
    Engine::Handle<Engine::Object> _rewardFramesParent;
    Engine::Handle<Engine::Object> _additionalRewardsVisual;
    Engine::Handle<UIPurchaseButton> _purchaseButton;
    Engine::Handle<Engine::Object> _additionalObjectParent;
    Engine::Handle<Engine::Object> _helpButton;
    Engine::Handle<Engine::Object> _skinsApplicatorVisual;
    Engine::Handle<ISkinApplicator> _skinApplicator;
    OfferLabels _labels;

    ICommandProcessor* _commandProcessor = nullptr;
    ISkinsRegistry* _skinsRegistry = nullptr;
    Services::IStorePrices* _prices = nullptr;
    const ICommand* _helpCommand = nullptr;
};

} // namespace Korvane
