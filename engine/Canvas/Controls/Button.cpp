/*
 * Animates a button's press as a spring and emits its click. Pointer calls only count the presses;
 * OnUpdate moves the depth towards 1 while there are any and towards 0 otherwise, and ShowDepth
 * turns the depth into the rectangle's flourish. Layout and hit-testing are not affected by that.
 */
#include "engine/Canvas/Controls/Button.h"

#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/World.h"

namespace Engine
{
namespace
{

/// A spring that overshoots once, followed in steps short enough to keep it stable at any frame rate.
constexpr float Stiffness = 1400;
// Without overshoot it would take 2 * sqrt(1400), about 75.
constexpr float Damping = 34;
constexpr float LongestStep = 1.f / 240;
constexpr float Settled = 0.005f;
/// How much smaller it is drawn, for each unit that it has sunk.
constexpr float Shrinkage = 0.007f;

} // namespace

void Button::Describe(Fields& fields)
{
    fields("onClick", onClick)("interactable", _interactable)("background", _background);
    fields("disabledColor", _disabledColor)("sink", _sink);
}

// With no disabled colour given, a disabled button keeps its look.
void Button::SetInteractable(bool interactable)
{
    _interactable = interactable;
    if (Graphic* background = _background ? _background.Get() : GetObject().Get<Graphic>())
        background->OverrideColor(interactable ? std::nullopt : _disabledColor);
}

void Button::OnPointerClick(const Pointer&)
{
    if (_interactable)
        onClick.Emit();
}

// The router calls only active targets, so a release would be missed from here on and the count
// would stay up.
void Button::OnDeactivate()
{
    _presses = 0;
    _speed = 0;
    if (std::exchange(_depth, 0) != 0)
        ShowDepth();
}

void Button::OnUpdate(float)
{
    const float target = _interactable && _presses > 0 ? 1 : 0;
    if (_depth == target && _speed == 0)
        return;

    for (float left = GetWorld().GetTime().realDelta; left > 0; left -= LongestStep)
    {
        const float step = std::min(left, LongestStep);
        _speed += ((target - _depth) * Stiffness - _speed * Damping) * step;
        _depth += _speed * step;
    }
    // Both must be small, as a spring that swings through its target is close to it but still
    // fast. Landing exactly lets the test at the top end the work.
    if (std::abs(target - _depth) < Settled && std::abs(_speed) < Settled * Damping)
    {
        _depth = target;
        _speed = 0;
    }
    ShowDepth();
}

// Fully sunk with a sink of 6, it is drawn 6 units lower at a scale of 0.958.
void Button::ShowDepth()
{
    const float sunk = _depth * _sink;
    const float scale = 1 - sunk * Shrinkage;
    GetRect().flourish = {{scale, 0}, {0, scale}, {0, -sunk}};
}

} // namespace Engine
