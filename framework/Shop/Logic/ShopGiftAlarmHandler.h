#pragma once

#include "framework/Notification/AlarmService.h"
#include "framework/Shop/Logic/ShopAlarms.h"
#include "framework/Shop/Logic/ShopRegistry.h"

namespace Korvane
{

/// Counts the gifts that can be claimed into the shop's badges, on top of whatever else counts there.
class ShopGiftAlarmHandler
{
public:
    ShopGiftAlarmHandler(ShopRegistry& shopRegistry, IAlarmService& alarmService)
        : _shopRegistry(shopRegistry), _alarmService(alarmService)
    {
    }

    void Init()
    {
        for (const auto& entry : _shopRegistry.IdShopGiftMap)
            _handledGifts += entry.second->Available.Subscribe([this] { Refresh(); });
        Refresh();
    }

    void Refresh()
    {
        std::map<std::string, int> counts;
        for (const auto& entry : _shopRegistry.IdShopGiftMap)
            counts[entry.second->groupId] += entry.second->Available.Value() ? 1 : 0;
        for (const auto& [groupId, count] : counts)
            ShopAlarms::Add(_alarmService, groupId, count - std::exchange(_groupsCacheMap[groupId], count));
    }

private:
    ShopRegistry& _shopRegistry;
    IAlarmService& _alarmService;
    Engine::Subscriptions _handledGifts;
    /// What each group's badge has been given so far.
    std::map<std::string, int> _groupsCacheMap;
};

} // namespace Korvane
