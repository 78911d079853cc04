/*
 * Shows a price on a button, matches its background to the player's balance and turns a click into
 * a payment. Activate stores the price and subscribes to the balance, and Deactivate drops both,
 * so a click counts only between the two. Describe and Construct must have run before Activate,
 * which uses the fields and services they set.
 */
#include "framework/Currency/UI/UICurrencyBuyButton.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Scene/Linker.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Shop/Commands/ShopCommands.h"

#include <fmt/format.h>

namespace Korvane
{
using namespace Engine;

void UICurrencyBuyButton::Describe(Fields& fields)
{
    // Kept afterwards as a plain pointer, so that Activate can put a caller's definition in its
    // place.
    Asset<CurrencyDefinition> currency;
    fields.Required("currency", currency)("background", _background)("icon", _icon)("textMesh", _textMesh);
    fields("enoughMoneySprite", _enoughMoneySprite)("notEnoughMoneySprite", _notEnoughMoneySprite);
    _currency = currency.Get();
}

void UICurrencyBuyButton::Construct(ICurrencyService& currencyService, ICommandProcessor& commandProcessor)
{
    _currencyService = &currencyService;
    _commandProcessor = &commandProcessor;
}

void UICurrencyBuyButton::Activate(std::int64_t price, std::string target, const CurrencyDefinition* definition)
{
    _target = std::move(target);
    _cachedPrice = price;
    if (definition)
        _currency = definition;
    if (_icon)
        _icon->SetSprite(_currency->icon);
    _textMesh->SetText(fmt::format("<sprite name=\"{0}\">{1}", _currency->id, price));
    GetObject().SetActive(true);

    const auto& balance = _currencyService->GetReactiveCurrencyAmount(_currency->id);
    // RefreshVisual reads the cached price, so the price has to be stored before this subscription
    // starts.
    _balance = balance.Subscribe(Guard([this](std::int64_t amount) { RefreshVisual(amount); }));
    RefreshVisual(balance.Value());
}

void UICurrencyBuyButton::Deactivate()
{
    GetObject().SetActive(false);
    // Dropped before the price is cleared, as a balance change arriving in between would find no
    // price to compare with.
    _balance.Reset();
    _cachedPrice.reset();
}

void UICurrencyBuyButton::OnClick()
{
    if (!_cachedPrice)
        return;
    // The id and the shortfall are taken before the command and the signal run, since a listener
    // may call Activate or Deactivate and change the currency or the price.
    const std::string currency = _currency->id;
    const std::int64_t shortfall = *_cachedPrice - _currencyService->GetCurrencyAmount(currency);
    if (_commandProcessor->Process(RemoveCurrencyCommand{currency, *_cachedPrice, _target}))
        return OnBuySuccess.Emit();

    OnBuyFailed.Emit();
    // A price of 500 with a balance of 380 asks the shop for 120. A payment refused although the
    // balance covers it asks for 0, and a shortfall beyond the range of int is cut to its maximum.
    const auto minAmount = static_cast<int>(std::clamp<std::int64_t>(shortfall, 0, std::numeric_limits<int>::max()));
    _commandProcessor->Process(OpenShopWithSearchCommand{{"CURRENCY", currency}, minAmount});
}

void UICurrencyBuyButton::RefreshVisual(std::int64_t currentAmount)
{
    // A balance equal to the price counts as enough: at a price of 100, 99 gives the "not enough"
    // sprite and 100 the other.
    _background->SetSprite(currentAmount < *_cachedPrice ? _notEnoughMoneySprite : _enoughMoneySprite);
}

} // namespace Korvane
