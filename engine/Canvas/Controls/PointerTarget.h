#pragma once

#include "engine/Canvas/Widget.h"
#include "engine/Core/MathTypes.h"

namespace Engine
{

/// The mouse or one finger, in pixels from the window's bottom left corner. `Rect::ScreenToLocal` converts them.
struct Pointer
{
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the last event.
    Vec2 delta{0};
};

/// A widget that answers presses on its rectangle, or on any solid descendant that has no nearer target. Each finger
/// is followed by itself, and only active targets are called.
class PointerTarget : public Widget
{
public:
    enum class Drags
    {
        Never,
        /// From the first movement of a press on the target itself.
        AtOnce,
        /// Once a press, even one on a button inside it, has travelled that way. The button is released, unclicked.
        Horizontally,
        Vertically
    };

    virtual Drags GetDrags() const { return Drags::Never; }

    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every press, wherever it ends.
    virtual void OnPointerUp(const Pointer&) {}
    /// After the release, when that was over the target that was pressed.
    virtual void OnPointerClick(const Pointer&) {}

    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

    /// Returns whether it used the notches; if not, the next target above is asked.
    virtual bool OnWheel([[maybe_unused]] Vec2 notches) { return false; }
};

} // namespace Engine
