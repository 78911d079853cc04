#pragma once

#include "framework/Reactive/ReactiveVariable.h"
#include "framework/UI/ScreenIds.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

/// Screens by id, on numbered layers of which the higher is drawn above. Layer 0 is the HUD, which is open unless a
/// screen hides it. Opening or closing any other screen saves the game, and closing it may bring an interstitial.
class IUIService
{
public:
    static constexpr int HudLayer = 0;

    virtual ~IUIService() = default;

    /// Whether any screen but the HUD is open.
    virtual const ReactiveVariable<bool>& IsScreenOpened() const = 0;

    virtual void RegisterScreen(UIScreen& screen, const std::string& name, int layer) = 0;
    /// Destroys the screen. One that is open releases what it held, without being closed.
    virtual void UnregisterScreen(const std::string& name) = 0;

    /// An unknown id is logged as an error.
    virtual void OpenScreen(const std::string& name, const IUIArguments* arguments = nullptr) = 0;
    /// Throws for an unknown id.
    virtual UIScreen& GetScreen(const std::string& name) const = 0;

    /// These two spare screens that are `CantBeClosed`.
    virtual void CloseCurrentScreen() = 0;
    virtual void CloseAllNonHUDScreens() = 0;
};

} // namespace Korvane
