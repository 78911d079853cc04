/*
 * Puts an offer on a button: Activate looks the offer up by id and keeps it, and a click sends a
 * MakePurchaseCommand for the offer kept. Construct must come first, since Activate reads the
 * registry and the prices through the pointers it stores.
 */
#include "framework/Purchases/UI/UIPurchaseButton.h"

#include "engine/Scene/Linker.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Shop/Logic/ShopRegistry.h"

namespace Korvane
{
using namespace Engine;

void UIPurchaseButton::Describe(Fields& fields)
{
    fields("purchaseId", _purchaseId)("selfActivated", _selfActivated)("modeColors", _modeColors);
    fields("priceMesh", _labels.priceMesh)("defaultPriceMesh", _labels.oldPriceMesh);
}

void UIPurchaseButton::Construct(ShopRegistry& shopRegistry, Services::IStorePrices& prices,
                                 ICommandProcessor& commandProcessor)
{
    _shopRegistry = &shopRegistry;
    _prices = &prices;
    _commandProcessor = &commandProcessor;
}

void UIPurchaseButton::Activate(const std::string& id)
{
    // Remembered, because a button that has never been shown has its creation step still to come.
    _purchaseId = id;
    _purchase = _shopRegistry->FindPurchase(id);
    if (!_purchase)
        return;
    _labels.Show(*_purchase, *_prices);
    // A payment mode without an entry leaves the image in the colour it had, and the object needs
    // an Image only when a colour was found.
    if (const auto color = _modeColors.find(_purchase->mode); color != _modeColors.end())
        GetObject().Require<Image>().SetColor(color->second);
}

void UIPurchaseButton::OnCreate()
{
    ButtonAction::OnCreate();
    if (_selfActivated)
        Activate(_purchaseId);
}

void UIPurchaseButton::OnClick()
{
    if (_purchase)
        _commandProcessor->Process(MakePurchaseCommand{*_purchase});
}

} // namespace Korvane
