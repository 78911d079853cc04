/*
 * Shows one alarm counter as a badge. Activate finds the counter by id, listens to it and draws
 * its present value; later changes redraw it through Refresh. The id comes from a caller, or from
 * the described field when activateOnAwake is set.
 */
#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "framework/Notification/AlarmService.h"

namespace Korvane
{

/// A badge: hidden at 0, "!" at 1, and the count above that.
class UIAlarmCounter final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("activateOnAwake", _activateOnAwake)("id", _id)("visual", _visual)("countMesh", _countMesh);
    }
    void Construct(IAlarmService& alarmService) { _alarmService = &alarmService; }

    /// Follows the counter of that id, if there is one.
    void Activate(const std::string& alarmId)
    {
        _id = alarmId;
        // GetAlarm gives null for an unknown id and the badge then stays as it is, so the alarm
        // has to be created before this call.
        if (const ReactiveVariable<int>* alarm = _alarmService->GetAlarm(_id))
        {
            Listen(*alarm, [this](int count) { Refresh(count); });
            // Draws the present count at once, without waiting for a change.
            Refresh(alarm->Value());
        }
    }

private:
    void OnCreate() override
    {
        if (_activateOnAwake)
            Activate(_id);
    }

    void Refresh(int count)
    {
        // A negative count hides the badge too. While hidden, the old text is left in place.
        _visual->SetActive(count > 0);
        if (count > 0)
            _countMesh->SetText(count == 1 ? "!" : std::to_string(count));
    }

    bool _activateOnAwake = false;
    std::string _id;
    Engine::Handle<Engine::Object> _visual;
    Engine::Handle<Engine::Text> _countMesh;
    IAlarmService* _alarmService = nullptr;
};

} // namespace Korvane
