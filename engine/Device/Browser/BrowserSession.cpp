/*
 * Runs the application from the page's refreshes instead of a loop of its own. The constructor
 * gathers what the page supplies and lends the application the session's window, storage, web
 * client and calendar. Refreshes are then thinned to the target frame rate, with waiting window
 * events pumped before a due frame and before a change of visibility.
 */
#include "engine/Device/Browser/BrowserSession.h"

#include "engine/Audio/Audio.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Device/Browser/Inspection.h"
#include "engine/Device/Browser/Page.h"
#include "engine/Device/Input.h"
#include "engine/Device/Preferences.h"
#include "engine/Scene/World.h"

#include <emscripten/console.h>

#include <random>

namespace Engine
{
namespace
{

/// Seconds by which a refresh may come early and still get its frame; refreshes are never quite regular.
constexpr double Leeway = 0.004;

DeviceTraits DescribeBrowser()
{
    return {.isMobile = PageIsTouchDevice(),
            .language = *TakeText(PageLanguage()),
            .openBrowser = [](const std::string& address) { return PageOpen(address.c_str()); }};
}

std::vector<std::string> ArrivingAssets()
{
    return FromJson<std::vector<std::string>>(Json::Parse(*TakeText(PageArrivingFiles())), {.file = "the page"});
}

/// A line at a time: through the standard streams every character would make its own trip into the page's script.
void WriteToPage(LogLevel level, std::string_view message)
{
    // The page's functions need a terminated string, which a view does not promise.
    const std::string line = std::string(Log::Prefix(level)).append(message);
    if (level == LogLevel::Info)
        _emscripten_out(line.c_str());
    else
        _emscripten_err(line.c_str());
}

std::string TakeAssetPack()
{
    std::size_t size = 0;
    const std::unique_ptr<char, void (*)(void*)> bytes(PageTakeAssets(&size), std::free);
    // The pack is binary and may hold zero bytes, so its length comes from the page and not from a
    // terminator.
    return std::string(bytes.get(), size);
}

} // namespace

// Members are built in the order of their declaration: the window and services come before the
// application that keeps pointers to them, and outlive it. The event pump comes after the
// application because it needs its input and device.
BrowserSession::BrowserSession(std::unique_ptr<Window> window)
    : _window(std::move(window)),
      _application({.assetsFolder = "/assets",
                    .arrivingAssets = ArrivingAssets(),
                    .assetPack = TakeAssetPack(),
                    .storage = &_storage,
                    .web = &_web,
                    .calendar = &_calendar,
                    .device = DescribeBrowser(),
                    .audible = true,
                    .opensSoundLater = true,
                    .window = _window.get(),
                    .seed = std::random_device()(),
                    .logSink = WriteToPage}),
      _events(*_window, _application.Get<Input>(), _application.Get<Device>())
{
}

bool BrowserSession::Refresh(double now)
{
    if (now < _nextFrame - Leeway)
        return false;
    const int rate = _application.Get<Time>().targetFrameRate;
    // At a rate of 30, a frame due at 1.000 puts the next at 1.033, so a refresh at 1.017 is
    // skipped. After a long stall `now` is the greater, so missed frames are dropped instead of
    // being run in a burst.
    _nextFrame = std::max(_nextFrame + (rate > 0 ? 1.0 / rate : 0), now);

    PumpEvents();
    if (_application.Get<Device>().IsPaused())
        return false;
    // Without an earlier frame to measure from, the step is one `FixedStep`.
    _application.Frame(now - _lastFrame.value_or(now - Time::FixedStep));
    _lastFrame = now;
    return true;
}

void BrowserSession::OpenSound()
{
    _application.Get<World>().Guarded("Opening the sound", [&] { _application.Get<Audio>().OpenDevice(); });
}

void BrowserSession::SetHidden(bool isHidden)
{
    PumpEvents();
    _application.Get<World>().Guarded("Pausing", [&] { _application.Get<Device>().SetPaused(isHidden); });
    // Flushing after the pause also saves preferences that were changed in response to it.
    _application.Get<Preferences>().Flush();
    _lastFrame.reset();
}

const char* BrowserSession::Report(std::string_view objectName)
{
    // The member keeps the text alive for the caller. `Measure` writes to the same one, so either
    // call ends the life of the other's pointer.
    _report = Inspect(_application, objectName).Dump();
    return _report.c_str();
}

const char* BrowserSession::Measure()
{
    _report = MeasureInterface(_application).Dump();
    return _report.c_str();
}

void BrowserSession::PumpEvents()
{
    _application.Get<World>().Guarded("Window events", [&] { _events.Pump(); });
}

} // namespace Engine
