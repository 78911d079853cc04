#pragma once

#include <cstdint>

namespace Engine
{

/// A key or a mouse button. Keys are named for their place on a US keyboard, so WASD stays put on any layout.
// clang-format off
enum class Key : std::uint8_t
{
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Enter, Escape, Backspace, Tab, Space,
    RightArrow, LeftArrow, DownArrow, UpArrow,
    LeftControl, LeftShift, LeftAlt,
    RightControl, RightShift, RightAlt,
    MouseLeft, MouseMiddle, MouseRight,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::MouseRight) + 1;

} // namespace Engine
