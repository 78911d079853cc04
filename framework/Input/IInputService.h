#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Device/Key.h"

#include <string_view>

namespace Korvane
{

/// The one place where the player's input is read. Sources write named actions into it; while it is locked every read
/// gives the neutral value, and writes are still kept. Reading an action that was never written throws.
class IInputService
{
public:
    virtual ~IInputService() = default;

    virtual void SetSensitivityMultiplier(float value) = 0;

    virtual float GetAxis(std::string_view axis) const = 0;
    virtual bool GetKey(Engine::Key key) const = 0;
    virtual bool GetKeyDown(Engine::Key key) const = 0;
    virtual bool GetKeyUp(Engine::Key key) const = 0;
    virtual bool GetButton(std::string_view button) const = 0;
    virtual bool GetButtonDown(std::string_view button) const = 0;
    virtual bool GetButtonUp(std::string_view button) const = 0;

    virtual void Set(std::string_view actionName, float value) = 0;
    virtual void Set(std::string_view actionName, bool value) = 0;
    virtual void Set(std::string_view actionName, Engine::Vec2 value, bool applySensitivity) = 0;
    virtual float GetFloat(std::string_view actionName) const = 0;
    virtual bool GetBool(std::string_view actionName) const = 0;
    virtual Engine::Vec2 GetVector2(std::string_view actionName) const = 0;

    /// Locks are counted, and every one needs its unlock.
    virtual void LockInput() = 0;
    virtual void UnlockInput() = 0;
};

} // namespace Korvane
