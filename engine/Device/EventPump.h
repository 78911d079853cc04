#pragma once

#include "engine/Device/PointerEvent.h"

#include <cstdint>
#include <optional>
#include <vector>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace Engine
{

class Device;
class Input;
class Window;

/// Hands what the system has to tell the window to the input state and the device.
class EventPump
{
public:
    EventPump(const Window& window, Input& input, Device& device) : _window(window), _input(input), _device(device) {}

    /// Takes every waiting event; call it before each frame.
    void Pump();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleMouseButton(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase);
    void ReleaseAll();
    Vec2 ToPixels(int x, int y) const;

    const Window& _window;
    Input& _input;
    Device& _device;
    /// The system's id of the finger that has each number.
    std::vector<std::optional<std::int64_t>> _fingers;
};

} // namespace Engine
