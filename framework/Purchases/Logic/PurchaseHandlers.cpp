/*
 * Carries out a purchase in two commands: one checks and takes the price, the other grants the
 * rewards, counts the purchase and saves.
 */
#include "framework/Purchases/Logic/PurchaseHandlers.h"

#include "framework/Currency/Commands/CurrencyCommands.h"

namespace Korvane
{

bool MakePurchaseHandler::Handle(const MakePurchaseCommand& command)
{
    // Sent before the checks, so refused requests are counted too.
    _analyticService.SendDesignEvent("Purchase Requested", command.Purchase.id);
    // The order matters: nothing is paid for a refused offer, and nothing is granted if the
    // payment fails.
    return CanBeBought(command.Purchase) && Pay(command.Purchase) &&
           _commandProcessor.Process(ConsumePurchaseCommand{command.Purchase});
}

bool MakePurchaseHandler::CanBeBought(const Purchase& purchase) const
{
    if (purchase.oneTime && _purchaseModel.WasBought(purchase.id))
        return false;
    // One reward with something left to give is enough, even if the others have nothing.
    return std::any_of(purchase.rewards.begin(), purchase.rewards.end(),
                       [](const auto& reward) { return reward->Effective().HasAnythingToGive(); });
}

bool MakePurchaseHandler::Pay(const Purchase& purchase)
{
    return purchase.mode == PurchaseMode::IN_APP ||
           _commandProcessor.Process(
               RemoveCurrencyCommand{purchase.priceCurrency, purchase.price, "purchase_" + purchase.id});
}

bool ConsumePurchaseHandler::Handle(const ConsumePurchaseCommand& command)
{
    Purchase& purchase = command.Purchase;
    purchase.Consume(_commandProcessor);

    const bool inApp = purchase.mode == PurchaseMode::IN_APP;
    ReactiveVariable<int>& modeCount =
        inApp ? _purchaseModel.InAppPurchasesCount : _purchaseModel.CurrencyPurchasesCount;
    // Raised before the event is sent, so the value reported includes this purchase.
    modeCount.Add(1);
    _analyticService.SendDesignEvent(
        "Purchase Completed",
        AnalyticParameters{{purchase.id, nullptr}, {inApp ? "Count In App" : "Count Currency", modeCount.Value()}});

    // Creates the counter if the id has none. Raising it notifies its listeners, such as
    // UIOneTimePurchaseFrame.
    ReactiveVariable<int>& count = _purchaseModel.PurchaseCountMap[purchase.id];
    count.Add(1);
    // Has to precede Save, so that the new count is stored along with the rewards.
    _savingService.SetInt(PurchaseModel::CountKey(purchase.id), count.Value());
    // A skin's screen may have saved half-way, with the price paid and the later rewards not yet given.
    _savingService.Save();
    return true;
}

} // namespace Korvane
