#pragma once

#include "engine/Application.h"
#include "engine/Device/Browser/FetchWebClient.h"
#include "engine/Device/Browser/LocalStorage.h"
#include "engine/Device/Calendar.h"
#include "engine/Device/EventPump.h"
#include "engine/Device/Window.h"

namespace Engine
{

/// An application on the page's canvas, whose frames the browser drives.
class BrowserSession
{
public:
    /// The window is the page's canvas, which it keeps.
    explicit BrowserSession(std::unique_ptr<Window> window);

    Application& GetApplication() { return _application; }

    /// Called at each refresh of the display, with the page's clock in seconds. Runs a frame if one is due, and tells
    /// whether it did.
    bool Refresh(double now);

    /// Called as a finger lifts or a key goes down, when a browser first lets a page make sound.
    void OpenSound();

    /// A hidden page gets no refreshes and may be thrown away without another word, so it saves at once.
    void SetHidden(bool isHidden);

    /// The answer of `Inspect` as text, valid until the next.
    const char* Report(std::string_view objectName);
    /// The answer of `MeasureInterface` likewise.
    const char* Measure();

private:
    void PumpEvents();

    std::unique_ptr<Window> _window;
    LocalStorage _storage;
    FetchWebClient _web;
    SystemCalendar _calendar;
    Application _application;
    EventPump _events;
    /// None before the first frame and after a pause, whose time is left out of every clock.
    std::optional<double> _lastFrame;
    double _nextFrame = 0;
    std::string _report;
};

} // namespace Engine
