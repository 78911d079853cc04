#pragma once

#include "engine/Core/Signal.h"

#include <string>

namespace Services
{

/// One kind of full-screen ad. It holds one ad at a time, and loads only when told to.
class IAdUnit
{
public:
    virtual ~IAdUnit() = default;

    /// Ends in `OnReady` or `OnLoadFailed`.
    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Uses the loaded ad up, and ends in `OnShown` or `OnShowFailed`. The game stands still meanwhile.
    virtual void Show() = 0;

    Engine::Signal<> OnReady;
    /// The ad was seen and is gone. Carries the name of the network that it came from.
    Engine::Signal<std::string> OnShown;
    /// These two carry the error's text.
    Engine::Signal<std::string> OnLoadFailed;
    Engine::Signal<std::string> OnShowFailed;
};

/// Where ads come from. Its events are raised on the main thread.
class IAdMediation
{
public:
    virtual ~IAdMediation() = default;

    virtual std::string Version() const = 0;
    /// Ends in `OnInitialized`, before which no unit is loaded. Without consent no ad may be chosen for the player.
    virtual void Init(const std::string& appKey, bool userConsent) = 0;
    virtual void SetApplicationPaused(bool isPaused) = 0;

    virtual IAdUnit& Rewarded() = 0;
    virtual IAdUnit& Interstitial() = 0;

    Engine::Signal<> OnInitialized;
};

} // namespace Services
