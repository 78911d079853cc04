/*
 * Answers reads of the device and of the named actions, and puts one lock in front of both. Device
 * reads are passed on to the engine's input, while actions come from maps that other classes fill
 * through Set. Constructor arguments kept as references must outlive the service.
 */
#pragma once

#include "engine/Device/Input.h"
#include "framework/Infrastructure/GameSettingsModel.h"
#include "framework/Input/IInputService.h"
#include "framework/Logging/ILoggingService.h"

#include <map>

namespace Korvane
{

class InputService final : public IInputService
{
public:
    InputService(ILoggingService& loggingService, GameSettingsModel& gameSettingsModel, const Engine::Input& input);

    // Multiplies the player's own setting and does not replace it. It counts from the next Set
    // that asks for sensitivity.
    void SetSensitivityMultiplier(float value) override { _sensitivityMultiplier = value; }

    // Under a lock the device is not asked at all, here and in the key and button reads below.
    float GetAxis(std::string_view axis) const override { return IsLocked() ? 0 : _input.GetAxis(axis); }
    bool GetKey(Engine::Key key) const override { return !IsLocked() && _input.GetKey(key); }
    bool GetKeyDown(Engine::Key key) const override { return !IsLocked() && _input.GetKeyDown(key); }
    bool GetKeyUp(Engine::Key key) const override { return !IsLocked() && _input.GetKeyUp(key); }
    bool GetButton(std::string_view button) const override { return !IsLocked() && _input.GetButton(button); }
    bool GetButtonDown(std::string_view button) const override { return !IsLocked() && _input.GetButtonDown(button); }
    bool GetButtonUp(std::string_view button) const override { return !IsLocked() && _input.GetButtonUp(button); }

    void Set(std::string_view actionName, float value) override;
    void Set(std::string_view actionName, bool value) override;
    void Set(std::string_view actionName, Engine::Vec2 value, bool applySensitivity) override;
    float GetFloat(std::string_view actionName) const override;
    bool GetBool(std::string_view actionName) const override;
    Engine::Vec2 GetVector2(std::string_view actionName) const override;

    void LockInput() override;
    void UnlockInput() override;

private:
    // The transparent comparison lets a string view be looked up without building a string first.
    template <class T>
    using Actions = std::map<std::string, T, std::less<>>;

    // After two locks and one unlock the count is 1, so input stays locked until the second
    // unlock.
    bool IsLocked() const { return _inputLocks > 0; }

    // Gives T(0) under a lock: false, 0 or a zero vector. It is defined in the source file, which
    // is enough because it is private and called only there.
    template <class T>
    T Read(const Actions<T>& actions, std::string_view actionName) const;

    Logger _logger;
    GameSettingsModel& _gameSettingsModel;
    const Engine::Input& _input;
    int _inputLocks = 0;
    // Names listed here can be read before anything has written them; others need a Set first, or
    // the read throws. The maps are separate, so an action written as a bool is not found by
    // GetFloat.
    Actions<bool> _boolActionsMap{{"Jump", false},     {"Run", false},  {"Interact", false},
                                  {"Jet Pack", false}, {"Dash", false}, {"Crouch", false}};
    Actions<float> _floatActionsMap{{"Pitch", 0}, {"Roll", 0}};
    Actions<Engine::Vec2> _vector2ActionsMap{{"Movement", {0, 0}}, {"Look", {0, 0}}};
    float _sensitivityMultiplier = 1;
};

} // namespace Korvane
