#pragma once

#include "framework/Reactive/ReactiveVariable.h"

#include <list>
#include <map>
#include <string>

namespace Korvane
{

/// The counters behind notification badges. Each lives as long as the service, and whoever holds one sets it.
class IAlarmService
{
public:
    virtual ~IAlarmService() = default;

    /// A counter at 0, in place of any earlier one of that id.
    virtual ReactiveVariable<int>& CreateAlarm(const std::string& id) = 0;
    virtual ReactiveVariable<int>* GetAlarm(const std::string& id) const = 0;
};

class AlarmService final : public IAlarmService
{
public:
    ReactiveVariable<int>& CreateAlarm(const std::string& id) override
    {
        return *(_idAlarmMap[id] = &_created.emplace_back());
    }

    ReactiveVariable<int>* GetAlarm(const std::string& id) const override
    {
        const auto found = _idAlarmMap.find(id);
        return found == _idAlarmMap.end() ? nullptr : found->second;
    }

private:
    std::list<ReactiveVariable<int>> _created;
    std::map<std::string, ReactiveVariable<int>*> _idAlarmMap;
};

} // namespace Korvane
