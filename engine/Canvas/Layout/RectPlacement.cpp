/*
 * Reads and writes insets, anchors and placements, and works out where a rectangle lies along one
 * axis of its parent. Insets and anchors pass through four numbers, so that both share the short
 * form of two. `Within` handles a single axis, so a caller asks once for each.
 */
#include "engine/Canvas/Layout/RectPlacement.h"

#include "engine/Core/Fields.h"

#include <algorithm>

namespace Engine
{
namespace
{

struct NamedAnchor
{
    std::string_view name;
    float left, bottom, right, top;
};

constexpr NamedAnchor NamedAnchors[] = {
    {"top-left", 0, 1, 0, 1},      {"top", .5f, 1, .5f, 1},        {"top-right", 1, 1, 1, 1},
    {"left", 0, .5f, 0, .5f},      {"center", .5f, .5f, .5f, .5f}, {"right", 1, .5f, 1, .5f},
    {"bottom-left", 0, 0, 0, 0},   {"bottom", .5f, 0, .5f, 0},     {"bottom-right", 1, 0, 1, 0},
    {"stretch", 0, 0, 1, 1},       {"stretch-x", 0, .5f, 1, .5f},  {"stretch-y", .5f, 0, .5f, 1},
    {"stretch-top", 0, 1, 1, 1},   {"stretch-bottom", 0, 0, 1, 0}, {"stretch-left", 0, 0, 0, 1},
    {"stretch-right", 1, 0, 1, 1},
};

Anchor AnchorNamed(const Field& field)
{
    for (const NamedAnchor& named : NamedAnchors)
        if (named.name == field.Source().AsString())
            return {{{named.left, named.bottom}, {named.right, named.top}}};
    std::string complaint = "expected a list of shares or one of:";
    for (const NamedAnchor& named : NamedAnchors)
        complaint.append(" ").append(named.name);
    field.Fail(complaint);
}

/// Four numbers, of which a document may give the first two to stand for the other two as well.
void TransferPairs(const Field& field, Vec4& numbers)
{
    if (!field.IsReading() || !field.Source().IsArray() || field.Elements().size() != 2)
        return Transfer(field, numbers);
    Vec2 pair;
    Transfer(field, pair);
    // For insets, [10, 20] becomes 10, 20, 10, 20: 10 at the sides, 20 at top and bottom. For an
    // anchor, equal pairs make a point.
    numbers = {pair, pair};
}

} // namespace

void Transfer(const Field& field, Insets& insets)
{
    // Documents list left, top, right, bottom, while the fields pair left with bottom and right
    // with top. The last line has to undo exactly this order.
    Vec4 sides(insets.min.x, insets.max.y, insets.max.x, insets.min.y);
    TransferPairs(field, sides);
    insets = {{sides.x, sides.w}, {sides.z, sides.y}};
}

void Transfer(const Field& field, Anchor& anchor)
{
    if (field.IsReading() && field.Source().IsString())
    {
        anchor = AnchorNamed(field);
        return;
    }
    Vec4 shares(anchor.min, anchor.max);
    TransferPairs(field, shares);
    anchor = {{{shares.x, shares.y}, {shares.z, shares.w}}};
}

void RectPlacement::Describe(Fields& fields)
{
    fields("anchor", anchor)("size", size)("offset", offset)("margin", margin);
}

Span RectPlacement::Within(Span parent, float length, int axis) const
{
    const Span inside = margin.Inside(parent, axis);
    const float start = inside.start + inside.length * anchor.min[axis] + offset[axis];
    // The start stays put when the wanted length is the greater one, so the excess runs over the
    // far end.
    if (anchor.Stretches(axis))
        return {start, std::max(inside.length * anchor.Size()[axis], length)};
    // An anchor of 1 in a parent from -200 to 200 puts a length of 100 at 100, so that it ends on
    // the parent's edge.
    return {start - length * anchor.min[axis], length};
}

} // namespace Engine
