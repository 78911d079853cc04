/*
 * Keeps one record for each configuration type in a map keyed by the type, and owns them all.
 */
#pragma once

#include "framework/Infrastructure/Configuration.h"

namespace Korvane
{

class ConfigurationProvider final : public IConfigurationProvider
{
private:
    void Store(Engine::TypeId type, std::unique_ptr<IConfiguration> configuration) override
    {
        // Assigning frees an earlier record of the type, so references obtained from Get before
        // must not be used afterwards.
        _map[type] = std::move(configuration);
    }

    IConfiguration& Stored(Engine::TypeId type) const override
    {
        const auto found = _map.find(type);
        if (found == _map.end())
            throw std::logic_error(Engine::FullNameOf(type) + " is not registered");
        return *found->second;
    }

    std::unordered_map<Engine::TypeId, std::unique_ptr<IConfiguration>> _map;
};

} // namespace Korvane
