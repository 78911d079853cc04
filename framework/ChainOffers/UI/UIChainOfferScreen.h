#pragma once

#include "engine/Scene/Template.h"
#include "framework/ChainOffers/UI/UIChainOfferFrame.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class IChainOffersService;
class ICommandProcessor;

class UIChainOfferScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(IChainOffersService& chainOffersService, ICommandProcessor& commandProcessor);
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
    IChainOffersService* _chainOffersService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    std::vector<Engine::Handle<UIChainOfferFrame>> _frames;
};

} // namespace Korvane
