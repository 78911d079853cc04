#pragma once

#include "engine/Core/Signal.h"

#include <functional>
#include <string>

namespace Engine
{

struct DeviceTraits
{
    bool isMobile = false;
    /// The player's language as a lower-case code, such as "es".
    std::string language = "en";
    /// Shows an address in the player's browser and says whether it could. Left empty, there is no browser.
    std::function<bool(const std::string& address)> openBrowser;
};

/// What the game knows of the phone or computer that it runs on.
class Device
{
public:
    explicit Device(DeviceTraits traits = {}) : _traits(std::move(traits)) {}

    bool IsMobile() const { return _traits.isMobile; }
    const std::string& Language() const { return _traits.language; }

    /// Opens an http or https address in the browser. Anything else is refused: the system would run it as a file or
    /// hand it to some other program.
    bool OpenWebAddress(const std::string& address) const;

    /// True on going to the background, which is the last sure moment to save, and false on coming back.
    const Signal<bool>& OnPaused() const { return _onPaused; }
    bool IsPaused() const { return _isPaused; }
    /// Raises `OnPaused` when that is a change. Whoever drives the frames calls it between two of them.
    void SetPaused(bool isPaused);

    /// Asks whoever drives the frames to stop after this one. Quitting counts as going to the background.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

private:
    DeviceTraits _traits;
    Signal<bool> _onPaused;
    bool _isPaused = false;
    bool _isQuitRequested = false;
};

} // namespace Engine
