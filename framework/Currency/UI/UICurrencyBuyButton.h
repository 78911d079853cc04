#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Handle.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

class ICommandProcessor;

/// Pays a price in one currency, or sends the player to the shop for what is missing.
class UICurrencyBuyButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor);

    /// Shows the button. `target` names what is bought, for analytics; with no definition the currency stays.
    void Activate(std::int64_t price, std::string target, const CurrencyDefinition* definition);
    void Deactivate();

    /// Raised once the price is paid.
    Engine::Signal<> OnBuySuccess;
    Engine::Signal<> OnBuyFailed;

private:
    void OnClick() override;
    void RefreshVisual(std::int64_t currentAmount);

    const CurrencyDefinition* _currency = nullptr;
    Engine::Handle<Engine::Image> _background;
    /// May be none, as the text shows the currency too.
    Engine::Handle<Engine::Image> _icon;
    Engine::Asset<Engine::Sprite> _enoughMoneySprite;
    Engine::Asset<Engine::Sprite> _notEnoughMoneySprite;
    Engine::Handle<Engine::Text> _textMesh;

    ICurrencyService* _currencyService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
    /// None until it is activated.
    std::optional<std::int64_t> _cachedPrice;
    std::string _target;
    Engine::Subscription _balance;
};

} // namespace Korvane
