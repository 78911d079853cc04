/*
 * Keeps each currency's balance in memory and in the save. RegisterCurrency must come first, as it
 * creates the account from the saved amount; later changes all pass through AddCurrency, which
 * limits, stores and then publishes the new balance.
 */
#include "framework/Currency/Logic/CurrencyService.h"

namespace Korvane
{

namespace
{

constexpr std::int64_t MaxBalance = std::numeric_limits<std::int64_t>::max();

std::string SaveKey(const std::string& id)
{
    // Saved balances are found by this name, so changing the prefix or an id would make them read
    // as 0.
    return "currency_amount_" + id;
}

} // namespace

const ReactiveVariable<std::int64_t>& CurrencyService::GetReactiveCurrencyAmount(const std::string& id) const
{
    return AccountOf(id).balance;
}

void CurrencyService::AddCurrency(const std::string& id, std::int64_t value)
{
    const std::int64_t before = GetCurrencyAmount(id);
    // The change is limited, not the sum, so the addition cannot overflow. With a balance of 30, a
    // change of -50 becomes -30 and leaves 0.
    const std::int64_t after = before + std::clamp(value, -before, MaxBalance - before);
    // Stored first, since a listener may save.
    _savingService.SetLong(SaveKey(id), after);
    _accounts.at(id).balance.Set(after);
}

void CurrencyService::RemoveCurrency(const std::string& id, std::int64_t value)
{
    // The smallest 64-bit number has no positive counterpart, so it is raised by one before the
    // sign is turned.
    AddCurrency(id, -std::max(value, -MaxBalance));
}

const CurrencyDefinition& CurrencyService::GetCurrencyDefinition(const std::string& id) const
{
    return *AccountOf(id).definition;
}

void CurrencyService::RegisterCurrency(const std::string& id, const CurrencyDefinition& definition)
{
    Account& account = _accounts[id];
    account.definition = &definition;
    // No saved amount gives 0, and a negative one is raised to 0, which the limits in AddCurrency
    // rely on.
    account.balance.Set(std::max<std::int64_t>(_savingService.TryGetLong(SaveKey(id)).value_or(0), 0));
}

const CurrencyService::Account& CurrencyService::AccountOf(const std::string& id) const
{
    const auto found = _accounts.find(id);
    if (found == _accounts.end())
        throw std::logic_error("there is no currency \"" + id + "\"");
    return found->second;
}

} // namespace Korvane
