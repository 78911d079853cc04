/*
 * Declares the handlers for the two steps of a purchase. MakePurchaseHandler decides and pays,
 * then sends a ConsumePurchaseCommand through the command processor, which leads to
 * ConsumePurchaseHandler. Both work on PurchaseModel: the first reads whether an offer was bought,
 * the second raises the counts.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Purchases/Commands/PurchaseCommands.h"
#include "framework/Purchases/Data/PurchaseModel.h"

namespace Korvane
{

/// An offer that is priced in money is granted at once: the game has no billing.
class MakePurchaseHandler final : public CommandHandler<MakePurchaseCommand>
{
public:
    MakePurchaseHandler(ICommandProcessor& commandProcessor, IAnalyticService& analyticService,
                        const PurchaseModel& purchaseModel)
        : CommandHandler(commandProcessor), _analyticService(analyticService), _purchaseModel(purchaseModel)
    {
    }

    bool Handle(const MakePurchaseCommand& command) override;

private:
    // Refuses a one-time offer already bought and any offer whose rewards have nothing to give.
    bool CanBeBought(const Purchase& purchase) const;
    // True at once for an offer in money; otherwise the result of removing the price from the
    // player's currency.
    bool Pay(const Purchase& purchase);

    IAnalyticService& _analyticService;
    // Const because counting is left to ConsumePurchaseHandler.
    const PurchaseModel& _purchaseModel;
};

// Does not check or charge, so whoever sends its command must have settled the payment first.
class ConsumePurchaseHandler final : public CommandHandler<ConsumePurchaseCommand>
{
public:
    ConsumePurchaseHandler(ICommandProcessor& commandProcessor, PurchaseModel& purchaseModel,
                           ISavingService& savingService, IAnalyticService& analyticService)
        : CommandHandler(commandProcessor),
          _purchaseModel(purchaseModel),
          _savingService(savingService),
          _analyticService(analyticService)
    {
    }

    bool Handle(const ConsumePurchaseCommand& command) override;

private:
    PurchaseModel& _purchaseModel;
    ISavingService& _savingService;
    IAnalyticService& _analyticService;
};

} // namespace Korvane
