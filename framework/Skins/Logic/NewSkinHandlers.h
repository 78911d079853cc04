/*
 * One template serves both commands, and its flag decides the direction: marking adds 1 to the
 * alarm counters, unmarking takes 1 away. The counters move on each call, whatever marker the skin
 * had before, so callers send the command only on a real change, as the skin selector does by
 * testing IsNew first.
 */
#pragma once

#include "framework/Commands/CommandHandler.h"
#include "framework/Notification/AlarmService.h"
#include "framework/Skins/Commands/NewSkinCommands.h"

namespace Korvane
{

/// Sets a skin's new marker, and moves the badge of all skins and that of its slot with it.
template <class Command, bool IsNew>
class NewSkinHandler final : public CommandHandler<Command>
{
public:
    NewSkinHandler(ICommandProcessor& commandProcessor, IAlarmService& alarmService)
        : CommandHandler<Command>(commandProcessor), _alarmService(alarmService)
    {
    }

    bool Handle(const Command& command) override
    {
        if (!command.Skin)
            throw std::invalid_argument("there is no skin to mark");
        // An id without an alarm is passed over, so the marker still changes for a slot that has
        // no badge.
        for (const std::string& id : {std::string(SkinAlarms::All), SkinAlarms::Of(command.Skin->Slot)})
            if (ReactiveVariable<int>* alarm = _alarmService.GetAlarm(id))
                alarm->Add(IsNew ? 1 : -1);
        command.Skin->IsNew = IsNew;
        return true;
    }

private:
    IAlarmService& _alarmService;
};

using MarkSkinAsNewHandler = NewSkinHandler<MarkSkinAsNewCommand, true>;
using UnmarkSkinAsNewHandler = NewSkinHandler<UnmarkSkinAsNewCommand, false>;

} // namespace Korvane
