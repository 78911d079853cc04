/*
 * Gives the keys their text names and lists the fields of the input settings under the names they
 * have as data. The name table is indexed by a key's numeric value, so it has to follow the order
 * of the Key enumeration.
 */
#include "engine/Device/InputSettings.h"

#include "engine/Core/Fields.h"

namespace Engine
{

// clang-format off
constexpr std::string_view KeyNames[] = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W",
    "X", "Y", "Z",
    "Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9", "Digit0",
    "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8", "Keypad9", "Keypad0",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus", "KeypadEnter",
    "Enter", "Escape", "Backspace", "Tab", "Space",
    "RightArrow", "LeftArrow", "DownArrow", "UpArrow",
    "LeftControl", "LeftShift", "LeftAlt",
    "RightControl", "RightShift", "RightAlt",
    "MouseLeft", "MouseMiddle", "MouseRight",
};
// clang-format on
static_assert(std::size(KeyNames) == KeyCount);

// Entry i pairs the key of value i with KeyNames[i]: value 1 is Key::A and gets "A". The assertion
// above catches a missing name, but not two that are swapped.
static constexpr auto EnumNames(Key)
{
    std::array<EnumName<Key>, KeyCount> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = {static_cast<Key>(i), KeyNames[i]};
    return names;
}

void InputAxis::Describe(Fields& fields)
{
    fields("negative", negative)("positive", positive)("mouse", mouse);
}

void InputSettings::Describe(Fields& fields)
{
    fields("axes", axes)("buttons", buttons);
}

} // namespace Engine
