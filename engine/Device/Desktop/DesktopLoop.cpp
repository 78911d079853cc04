#include "engine/Device/Desktop/DesktopLoop.h"

#include "engine/Application.h"
#include "engine/Core/Time.h"
#include "engine/Device/Device.h"
#include "engine/Device/EventPump.h"
#include "engine/Device/Input.h"
#include "engine/Device/Preferences.h"
#include "engine/Device/Window.h"
#include "engine/Scene/World.h"

#include <chrono>
#include <thread>

namespace Engine
{
namespace
{

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds BackgroundNap(50);

class FrameClock
{
public:
    /// Sleeps until a frame is due and returns the seconds since the last one.
    double WaitForFrame(int framesPerSecond)
    {
        // Deadlines follow one another, so that oversleeping does not add up; a late frame is not made up for.
        if (framesPerSecond > 0)
            _due += Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        _due = std::max(_due, Clock::now());
        std::this_thread::sleep_until(_due);

        const Clock::time_point now = Clock::now();
        return std::chrono::duration<double>(now - std::exchange(_last, now)).count();
    }

private:
    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

} // namespace

void RunDesktopLoop(Application& application, Window& window)
{
    Device& device = application.Get<Device>();
    World& world = application.Get<World>();
    const Time& time = application.Get<Time>();
    EventPump events(window, application.Get<Input>(), device);

    for (FrameClock clock; !device.IsQuitRequested();)
    {
        const double seconds = clock.WaitForFrame(time.targetFrameRate);
        world.Guarded("Window events", [&] { events.Pump(); });
        if (device.IsPaused())
        {
            std::this_thread::sleep_for(BackgroundNap);
            clock = {};
            continue;
        }
        application.Frame(seconds);
        window.Swap();
    }

    world.Guarded("Quitting", [&] { device.SetPaused(true); });
    application.Get<Preferences>().Flush();
}

} // namespace Engine
