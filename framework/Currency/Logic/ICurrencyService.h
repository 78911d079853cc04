#pragma once

#include "framework/Currency/Data/CurrencyDefinition.h"
#include "framework/Reactive/ReactiveVariable.h"

namespace Korvane
{

/// The wallet. A balance stays between 0 and the largest 64-bit number; an unknown id throws.
class ICurrencyService
{
public:
    virtual ~ICurrencyService() = default;

    std::int64_t GetCurrencyAmount(const std::string& id) const { return GetReactiveCurrencyAmount(id).Value(); }
    virtual const ReactiveVariable<std::int64_t>& GetReactiveCurrencyAmount(const std::string& id) const = 0;
    virtual void AddCurrency(const std::string& id, std::int64_t value) = 0;
    virtual void RemoveCurrency(const std::string& id, std::int64_t value) = 0;
    virtual const CurrencyDefinition& GetCurrencyDefinition(const std::string& id) const = 0;
    /// Reads the saved balance. The definition is an asset, and outlives the service.
    virtual void RegisterCurrency(const std::string& id, const CurrencyDefinition& definition) = 0;
};

} // namespace Korvane
