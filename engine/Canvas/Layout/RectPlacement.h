#pragma once

#include "engine/Canvas/Area.h"

namespace Engine
{

class Field;
class Fields;

/// A stretch of one axis.
struct Span
{
    float start = 0;
    float length = 0;
};

/// Free space inside the edges of something. Written as one number, `[sides, top and bottom]` or
/// `[left, top, right, bottom]`.
struct Insets
{
    /// Left and bottom; right and top.
    Vec2 min{0};
    Vec2 max{0};

    float Total(int axis) const { return min[axis] + max[axis]; }
    Span Inside(Span span, int axis) const { return {span.start + min[axis], span.length - Total(axis)}; }
};

/// A point of a rectangle, or a stretch of it, in shares of its size. Written as a name ("top-right", "stretch",
/// "stretch-top"), as `[x, y]` or as `[left, bottom, right, top]`.
struct Anchor : Area
{
    static Anchor Point(Vec2 share) { return {{share, share}}; }

    bool Stretches(int axis) const { return max[axis] > min[axis]; }
};

void Transfer(const Field& field, Insets& insets);
void Transfer(const Field& field, Anchor& anchor);

/// Which of its variants a widget takes: its own; its upright one while the screen is upright; its short one while
/// the screen lies across but shows less than the canvas's reference height, as a phone held across does. A variant
/// names only what differs from the widget's own.
enum class Form
{
    Across,
    Upright,
    Short
};

/// Where a rectangle lies in its parent. Where its anchor is a point, its own matching point lies on it, so one
/// anchored at "top-right" sits inside that corner. Where the anchor stretches, it fills that stretch less its margin.
struct RectPlacement
{
    Anchor anchor{{Vec2(0), Vec2(1)}};
    /// The least size, where it stretches or fits its content.
    Vec2 size{0};
    Vec2 offset{0};
    Insets margin;

    void Describe(Fields& fields);

    /// `length` is what the rectangle asks for.
    Span Within(Span parent, float length, int axis) const;
};

} // namespace Engine
