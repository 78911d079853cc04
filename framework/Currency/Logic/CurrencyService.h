/*
 * Declares the wallet's storage: one account per registered id, pairing the definition with an
 * observable balance. Reads and changes both look the account up by id, and only registration
 * creates one.
 */
#pragma once

#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Saving/ISavingService.h"

namespace Korvane
{

class CurrencyService final : public ICurrencyService
{
public:
    explicit CurrencyService(ISavingService& savingService) : _savingService(savingService) {}

    const ReactiveVariable<std::int64_t>& GetReactiveCurrencyAmount(const std::string& id) const override;
    void AddCurrency(const std::string& id, std::int64_t value) override;
    void RemoveCurrency(const std::string& id, std::int64_t value) override;
    const CurrencyDefinition& GetCurrencyDefinition(const std::string& id) const override;
    void RegisterCurrency(const std::string& id, const CurrencyDefinition& definition) override;

private:
    struct Account
    {
        // Not owned, and set as soon as registration has created the account.
        const CurrencyDefinition* definition = nullptr;
        ReactiveVariable<std::int64_t> balance;
    };

    const Account& AccountOf(const std::string& id) const;

    ISavingService& _savingService;
    // A std::map does not move its elements on insertion, so balance references already handed out
    // stay valid when more currencies are registered.
    std::map<std::string, Account> _accounts;
};

} // namespace Korvane
