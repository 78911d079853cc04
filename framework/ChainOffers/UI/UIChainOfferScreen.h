#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Template.h"
#include "framework/ChainOffers/UI/UIChainOfferFrame.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class IChainOffersService;
class ICommandProcessor;
class ICurrencyService;

class UIChainOfferScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IChainOffersService& chainOffersService, ICommandProcessor& commandProcessor,
                   ICurrencyService& currencyService);
    void Expose(Engine::Operations& operations) override;
    void Open(const IUIArguments* arguments) override;

private:
    void OnCreate() override;
    void OnShowAdsButtonPressed();
    void OnSkipButtonPressed();

    Engine::Asset<Engine::Template> _frameTemplate;
    Engine::Handle<Engine::Object> _framesParent;
    Engine::Handle<Engine::Image> _art;
    /// Takes the place of the two buttons once everything is claimed.
    Engine::Handle<Engine::Object> _blockVisual;
    Engine::Handle<Engine::Object> _showAdsButton;
    Engine::Handle<Engine::Object> _skipButton;
    /// The skip button looks as the ad screen's does: bright with a ticket at hand, grey without.
    Engine::Handle<Engine::Image> _skipButtonBackground;
    Engine::Asset<Engine::Sprite> _skipAvailableBackground;
    Engine::Asset<Engine::Sprite> _skipNotAvailableBackground;
    IChainOffersService* _chainOffersService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    ICurrencyService* _currencyService = nullptr;
    std::vector<Engine::Handle<UIChainOfferFrame>> _frames;
};

} // namespace Korvane
