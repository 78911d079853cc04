/*
 * Carries out the currency commands on the wallet and reports the changes to analytics. Adding and
 * removing call the currency service directly, then send an event. An exchange touches no balance
 * itself: it sends a removal and then an addition back through the command processor, so both
 * halves are checked and reported by the other two handlers, which must be registered for it to
 * work.
 */
#pragma once

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Currency/Logic/ICurrencyService.h"

namespace Korvane
{

/// A handler that changes a balance and reports the change.
template <class T>
class BalanceHandler : public CommandHandler<T>
{
public:
    BalanceHandler(ICurrencyService& currencyService, IAnalyticService& analyticService,
                   ICommandProcessor& commandProcessor)
        : CommandHandler<T>(commandProcessor), _currencyService(currencyService), _analyticService(analyticService)
    {
    }

protected:
    ICurrencyService& _currencyService;
    IAnalyticService& _analyticService;
};

class AddCurrencyHandler final : public BalanceHandler<AddCurrencyCommand>
{
public:
    using BalanceHandler::BalanceHandler;

    bool Handle(const AddCurrencyCommand& command) override
    {
        // The wallet goes first: an unknown id throws here, so no event is sent for it.
        _currencyService.AddCurrency(command.Id, command.Amount);
        _analyticService.SendCurrencyEvent(command.Id, AnalyticCurrencyAction::RECEIVED, command.Amount,
                                           command.Source);
        return true;
    }
};

class RemoveCurrencyHandler final : public BalanceHandler<RemoveCurrencyCommand>
{
public:
    using BalanceHandler::BalanceHandler;

    bool Handle(const RemoveCurrencyCommand& command) override
    {
        // Both tests run before anything changes. A balance of 50 covers 50 but not 51. A negative
        // amount would pass the first test and then raise the balance, as removing -5 adds 5, so
        // the second test refuses it.
        if (_currencyService.GetCurrencyAmount(command.Id) < command.Amount || command.Amount < 0)
            return false;
        _currencyService.RemoveCurrency(command.Id, command.Amount);
        _analyticService.SendCurrencyEvent(command.Id, AnalyticCurrencyAction::SPENDED, command.Amount, command.Target);
        return true;
    }
};

class ExchangeCurrencyHandler final : public CommandHandler<CurrencyExchangeCommand>
{
public:
    using CommandHandler::CommandHandler;

    bool Handle(const CurrencyExchangeCommand& command) override
    {
        // The order matters: when the removal is refused, && stops before the addition and nothing
        // is granted. The invoker is passed as the target of the first command and the source of
        // the second.
        return _commandProcessor.Process(
                   RemoveCurrencyCommand{command.SourceId, command.SourceAmount, command.Invoker}) &&
               _commandProcessor.Process(AddCurrencyCommand{command.TargetId, command.TargetAmount, command.Invoker});
    }
};

} // namespace Korvane
