#pragma once

#include "engine/Core/Time.h"
#include "engine/Device/Device.h"
#include "framework/UI/IUIService.h"

namespace Tamberlo
{

/// Real seconds spent playing. It stands still while a screen is open, an ad is up or the application is in the
/// background, so a moment at which several of these hold is left out once.
class PlayClock
{
public:
    PlayClock(const Korvane::IUIService& uiService, const Engine::Device& device, const Engine::Time& time)
        : _uiService(uiService), _device(device), _time(time), _lastRealNow(time.realNow)
    {
    }

    double Now() const { return _now; }

    /// Once a frame.
    void Advance()
    {
        const double passed = _time.realNow - std::exchange(_lastRealNow, _time.realNow);
        if (!_uiService.IsScreenOpened().Value() && !_time.held && !_device.IsPaused())
            _now += passed;
    }

private:
    const Korvane::IUIService& _uiService;
    const Engine::Device& _device;
    const Engine::Time& _time;
    double _lastRealNow;
    double _now = 0;
};

} // namespace Tamberlo
