#pragma once

#include <cstdint>
#include <string>

namespace Engine
{
class Fields;
}

namespace Korvane
{

struct AddCurrencyCommand
{
    std::string Id;
    std::int64_t Amount = 0;
    /// Who grants it, for analytics.
    std::string Source;

    void Describe(Engine::Fields& fields);
};

/// Refused when the balance does not cover it.
struct RemoveCurrencyCommand
{
    std::string Id;
    std::int64_t Amount = 0;
    /// What it is spent on, for analytics.
    std::string Target;

    void Describe(Engine::Fields& fields);
};

struct CurrencyExchangeCommand
{
    std::string SourceId;
    std::int64_t SourceAmount = 0;
    std::string TargetId;
    std::int64_t TargetAmount = 0;
    std::string Invoker;

    void Describe(Engine::Fields& fields);
};

} // namespace Korvane
