#pragma once

#include "engine/Assets/Assets.h"
#include "framework/Currency/Data/CurrencyDefinition.h"
#include "framework/Infrastructure/KorvanePathes.h"

namespace Korvane::ResourcesUtils
{

/// The id of every currency that is defined.
inline std::vector<std::string> GetCurrencies(Engine::Assets& assets)
{
    std::vector<std::string> ids;
    for (const auto& definition : assets.LoadAll<CurrencyDefinition>(KorvanePathes::CurrencyDefinitions))
        ids.push_back(definition->id);
    return ids;
}

/// Refuses the document being read unless its field `name` holds the id of a currency.
inline void RequireCurrency(const Engine::Fields& fields, std::string_view name, const std::string& id)
{
    if (!fields.IsReading())
        return;
    const std::vector<std::string> ids = GetCurrencies(*fields.Context().assets);
    fields.Require(name, std::find(ids.begin(), ids.end(), id) != ids.end(), "is not a currency");
}

} // namespace Korvane::ResourcesUtils
