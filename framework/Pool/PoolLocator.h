/*
 * Keeps each registered pool in a map under its id and lends out references to it, so a pool lives
 * until its id is registered again or unregistered.
 */
#pragma once

#include "framework/Logging/ILoggingService.h"
#include "framework/Pool/IPoolLocator.h"

namespace Korvane
{

class PoolLocator final : public IPoolLocator
{
public:
    explicit PoolLocator(ILoggingService& loggingService) : _logger(loggingService, "POOL LOCATOR") {}

    void RegisterPool(std::unique_ptr<Engine::IPool> pool, const std::string& id) override
    {
        // The pool must not be null, as it is dereferenced at once. Going through a reference
        // makes typeid yield the pool's own class.
        const Engine::IPool& registered = *(_idPoolMap[id] = std::move(pool));
        _logger.Log("Pool {0} with type {1} registered", id, Engine::FullNameOf(typeid(registered)));
    }

    void UnregisterPool(const std::string& id) override
    {
        _logger.Log("Pool {0} unregistered", id);
        _idPoolMap.erase(id);
    }

private:
    Engine::IPool& Find(std::string_view id) const override
    {
        const auto found = _idPoolMap.find(id);
        if (found == _idPoolMap.end())
            throw std::logic_error(fmt::format("there is no pool \"{}\"", id));
        return *found->second;
    }

    Logger _logger;
    // The transparent comparator lets Find search with a string_view without building a string.
    std::map<std::string, std::unique_ptr<Engine::IPool>, std::less<>> _idPoolMap;
};

} // namespace Korvane
