#pragma once

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Korvane
{

/// Marks the record that a screen takes when it opens.
struct IUIArguments
{
    virtual ~IUIArguments() = default;
};

/// The base of every screen. Its flags say what holds while it is open; the UI service sees to that.
class UIScreen : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;

    /// `arguments` may be none, and lives only as long as the call.
    virtual void Open(const IUIArguments* arguments);
    virtual void Close();

    bool IsOpen() const;

    bool LockMove = true;
    bool HideHUD = true;
    bool HideFog = false;
    bool PauseGame = false;
    /// Closing all screens leaves this one open.
    bool CantBeClosed = false;

    // Templates may set these four; nothing acts on them.
    bool LockCamera = true;
    bool PauseAllSounds = false;
    bool PauseMusic = false;
    bool ShowCursor = true;

    Engine::Signal<> OnOpened;
    Engine::Signal<> OnClosed;
};

} // namespace Korvane
