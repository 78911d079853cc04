#pragma once

#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

/// Moves its content, which starts at its top or its left, by drag, fling and wheel. Give its object a `Mask`.
/// Positions are canvas units from the start.
class ScrollList : public PointerTarget
{
public:
    void Describe(Fields& fields) override;

    Rect& Content() const { return *_content; }
    float Position() const { return _position; }
    /// The position of the far end; 0 when all the content shows.
    float Range() const;

    /// Both stop it where they put it.
    void JumpTo(float position);
    void JumpToStart() { JumpTo(0); }
    void GlideTo(float position) { _goal = position; }
    /// The position that shows a child of the content in the middle, or as near to it as the ends allow.
    float PositionOf(Rect& child) const;
    /// The position nearest to where it is heading that shows all of a child and `margin` more on each side, or as
    /// much of that as the list's length and ends allow. A child already in view keeps it where it is.
    float PositionShowing(Rect& child, float margin) const;

    Drags GetDrags() const override { return _horizontal ? Drags::Horizontally : Drags::Vertically; }
    void OnPointerDown(const Pointer&) override { _velocity = 0; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

protected:
    bool IsDragged() const { return _dragger.has_value(); }
    /// Where it would come to rest if it were left to coast.
    float RestingPosition() const;
    static float WheelSteps(Vec2 notches) { return notches.x - notches.y; }

private:
    void OnDeactivate() override;
    void OnLateUpdate(float) override;

    int Axis() const { return _horizontal ? 0 : 1; }
    /// A local vector as a distance from the start towards the end.
    float Along(Vec2 vector) const { return _horizontal ? vector.x : -vector.y; }
    void Coast(float seconds, float range);
    void MoveTo(float position);
    void ShowThumb(float range);

    Handle<Rect> _content;
    bool _horizontal = false;
    /// Canvas units for a notch of the wheel.
    float _wheelStep = 160;
    /// Shows in its parent which part of the content is in view. The parent is hidden when all of it is.
    Handle<Rect> _thumb;

    float _position = 0;
    float _velocity = 0;
    std::optional<float> _goal;
    std::optional<int> _dragger;
    /// Where the finger would have it, were there no ends.
    float _draggedTo = 0;
    float _lastPosition = 0;
};

} // namespace Engine
