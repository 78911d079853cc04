#pragma once

#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Scene/Handle.h"
#include "framework/Ads/UI/AdScreenArguments.h"
#include "framework/Currency/Data/CurrencyDefinition.h"

namespace Engine
{
class Image;
class Text;
} // namespace Engine

namespace Korvane
{

class ICommandProcessor;
class ICurrencyService;

/// The choice between watching an ad for a reward and spending a token on it.
class UIRewardedAdScreen final : public UIScreen
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;
    void Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor);

    void Open(const IUIArguments* arguments) override;
    void OnShowButtonPressed();
    /// With no token it opens the shop where they are sold.
    void OnSkipButtonPressed();

private:
    void ShowDetail();
    UIRewardedAdScreenArguments CloseWithRequest();

    ICurrencyService* _currencyService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    Engine::Asset<CurrencyDefinition> _skipAdCurrency;
    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    /// Shown when the offer tells which reward exactly.
    Engine::Handle<Engine::Object> _detailVisual;
    Engine::Handle<Engine::Image> _detailIcon;
    Engine::Handle<Engine::Text> _detailMesh;
    Engine::Handle<Engine::Image> _skipButtonBackground;
    Engine::Asset<Engine::Sprite> _skipAvailableBackground;
    Engine::Asset<Engine::Sprite> _skipNotAvailableBackground;
    UIRewardedAdScreenArguments _args;
};

} // namespace Korvane
