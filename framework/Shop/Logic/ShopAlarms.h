#pragma once

#include "framework/Notification/AlarmService.h"

namespace Korvane::ShopAlarms
{

inline constexpr const char* Shop = "SHOP";

inline std::string OfGroup(const std::string& groupId)
{
    return "SHOP_" + groupId;
}

/// Changes the shop's badge and, if the catalogue has that group, the group's.
inline void Add(IAlarmService& alarmService, const std::string& groupId, int change)
{
    for (const std::string& id : {OfGroup(groupId), std::string(Shop)})
        if (ReactiveVariable<int>* alarm = alarmService.GetAlarm(id))
            alarm->Add(change);
}

} // namespace Korvane::ShopAlarms
