/*
 * Sizes and places a tree of rectangles in two passes, one for each axis. A pass goes down the
 * tree: `ArrangeChildren` lets the layout's rules place the children that are lined up, places the
 * free and bleeding ones itself, and enters each child once its length is settled. `Wanted` and
 * `ContentLength` look the other way and ask the content how long a node would like to be. Centres
 * are measured from the parent's centre with y pointing up, while layouts count in reading order;
 * `PutInOrder` and `AlignInOrder` convert between the two.
 */
#include "engine/Canvas/Layout/Arranger.h"

#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Rect.h"

#include <algorithm>

namespace Engine
{

void Arranger::Arrange(const CanvasNode& root, const Area& screen)
{
    for (const int axis : {0, 1})
        Arranger(axis).ArrangeChildren(root, {screen.min[axis], screen.Size()[axis]});
}

template <class Visit>
void Arranger::ForEachLinedUp(const CanvasNode& node, Visit visit)
{
    node.ForEachChild(
        [&](const CanvasNode& child)
        {
            if (!child.rect->_free)
                visit(child);
        });
}

// Returns columns and rows. Given columns win; given rows come next, 7 children in 3 rows making 3
// columns.
glm::ivec2 Arranger::GridCells(const CanvasNode& node, const LayoutRules& rules)
{
    int count = 0;
    ForEachLinedUp(node, [&](const CanvasNode&) { ++count; });

    // One spacing is added because n cells have only n - 1 gaps: a room of 320 with cells of 100
    // and a spacing of 10 gives 330 / 110, three columns. The small term below keeps an exact fit
    // from being rounded down to two.
    const float room = node.rect->_size.x - rules.padding.Total(0) + rules.spacing.x;
    int columns = rules.columns;
    if (columns <= 0)
        columns = rules.rows > 0 ? (count + rules.rows - 1) / rules.rows
                                 : int(room / (rules.cell.x + rules.spacing.x) + 0.001f);
    // At least one, since the rows here and the cells in `FillGrid` are divided by it.
    columns = std::max(columns, 1);
    return {columns, (count + columns - 1) / columns};
}

// The length without the node's own margin, which callers add where they need it. A layout's
// content counts before a graphic's.
float Arranger::Wanted(const CanvasNode& node) const
{
    const Rect& rect = *node.rect;
    const float least = rect.GetPlacement().size[_axis];
    if (!rect.Fits(_axis))
        return least;
    if (node.layout)
    {
        const LayoutRules& rules = node.layout->Rules(rect._form);
        return std::max(least, ContentLength(node, rules) + rules.padding.Total(_axis));
    }
    // The width is asked for without a limit, the height for the width that the first pass has
    // settled.
    return node.graphic ? std::max(least, node.graphic->WantedSize(_axis == 0 ? INFINITY : rect._size.x)[_axis])
                        : least;
}

float Arranger::ContentLength(const CanvasNode& node, const LayoutRules& rules) const
{
    const float spacing = rules.spacing[_axis];
    if (rules.kind == LayoutRules::Kind::Grid)
        return std::max(float(GridCells(node, rules)[_axis]) * (rules.cell[_axis] + spacing) - spacing, 0.f);

    // Starts one spacing short, as there is one gap fewer than children: 50 and 70 with a spacing
    // of 10 give 130. With no children the sum stays negative, hence the clamp at the end.
    float sum = -spacing;
    float longest = 0;
    ForEachLinedUp(node,
                   [&](const CanvasNode& child)
                   {
                       const float length = Wanted(child) + child.rect->GetPlacement().margin.Total(_axis);
                       sum += length + spacing;
                       longest = std::max(longest, length);
                   });
    return RunsAlong(rules) ? std::max(sum, 0.f) : longest;
}

bool Arranger::RunsAlong(const LayoutRules& rules) const
{
    return rules.kind == (_axis == 0 ? LayoutRules::Kind::Row : LayoutRules::Kind::Column);
}

void Arranger::ArrangeChildren(const CanvasNode& node, Span screen) const
{
    const Vec2 size = node.rect->_size;
    const Span whole{-size[_axis] / 2, size[_axis]};
    if (node.layout)
    {
        const LayoutRules& rules = node.layout->Rules(node.rect->_form);
        const Span room = rules.padding.Inside(whole, _axis);
        if (rules.kind == LayoutRules::Kind::Grid)
            FillGrid(node, rules, room);
        else if (RunsAlong(rules))
            LineUp(node, rules, room);
        else
            AlignAcross(node, rules, room);
    }

    node.ForEachChild(
        [&](const CanvasNode& child)
        {
            Rect& rect = *child.rect;
            // Comes after the layout's placing and overrides it. A bleeding child that is not free
            // still takes up its place in the line.
            if (rect._bleeds)
                Put(child, screen);
            else if (!node.layout || rect._free)
                Put(child, rect.GetPlacement().Within(whole, Wanted(child), _axis));

            // Reset in the first pass only; each pass may then lower it, so the tighter axis
            // decides. A parent 800 wide with a shrink of 50 gives a child of 1000 a scale of 0.7,
            // which the height can reduce but not raise.
            if (_axis == 0)
                rect._scale = 1;
            if (rect._shrink && rect._size[_axis] > 0)
                rect._scale =
                    std::clamp((size[_axis] - 2 * (*rect._shrink)[_axis]) / rect._size[_axis], 0.f, rect._scale);
            // The screen is restated from the child's centre: a start of -500 seen from a child at
            // 100 is -600. This way a bleeding descendant at any depth still covers it.
            ArrangeChildren(child, {screen.start - rect._center[_axis], screen.length});
        });
}

void Arranger::LineUp(const CanvasNode& node, const LayoutRules& rules, Span room) const
{
    float stretching = 0;
    float yielding = 0;
    ForEachLinedUp(node,
                   [&](const CanvasNode& child)
                   {
                       stretching += child.rect->GetPlacement().anchor.Stretches(_axis) ? 1 : 0;
                       yielding += child.rect->Fits(_axis) ? Wanted(child) : 0;
                   });

    // Spare room goes in equal parts to the stretching children. A shortage is taken from the
    // fitting ones in proportion: two of 200 in a room of 300 shrink by a quarter to 150 each.
    // Margins and fixed lengths do not yield.
    const float spare = room.length - ContentLength(node, rules);
    const float growth = spare > 0 && stretching > 0 ? spare / stretching : 0;
    const float shrinkage = spare < 0 && yielding > 0 ? std::min(-spare / yielding, 1.f) : 0;
    // What is left after growing or shrinking is shared out by the alignment; it is negative when
    // the line still overflows.
    float start = (spare - growth * stretching + shrinkage * yielding) * AlignInOrder(rules);
    ForEachLinedUp(node,
                   [&](const CanvasNode& child)
                   {
                       const RectPlacement& placement = child.rect->GetPlacement();
                       const float length = Wanted(child) * (child.rect->Fits(_axis) ? 1 - shrinkage : 1) +
                                            (placement.anchor.Stretches(_axis) ? growth : 0) +
                                            placement.margin.Total(_axis);
                       PutInOrder(child, {start, length}, room);
                       start += length + rules.spacing[_axis];
                   });
}

void Arranger::AlignAcross(const CanvasNode& node, const LayoutRules& rules, Span room) const
{
    ForEachLinedUp(node,
                   [&](const CanvasNode& child)
                   {
                       const RectPlacement& placement = child.rect->GetPlacement();
                       float length = Wanted(child) + placement.margin.Total(_axis);
                       // A fitting child is cut down to the room, while one of fixed length may
                       // stick out of it.
                       if (placement.anchor.Stretches(_axis) || (child.rect->Fits(_axis) && length > room.length))
                           length = room.length;
                       PutInOrder(child, {(room.length - length) * AlignInOrder(rules), length}, room);
                   });
}

void Arranger::FillGrid(const CanvasNode& node, const LayoutRules& rules, Span room) const
{
    const int columns = GridCells(node, rules).x;
    const float spare = room.length - ContentLength(node, rules);
    const bool widens = rules.widen && _axis == 0;
    const float start = widens ? 0 : spare * AlignInOrder(rules);
    // With a room of 350 and three columns of 100 spaced by 10, the spare 30 widens each cell to
    // 110, and nothing remains to align.
    const float length = rules.cell[_axis] + (widens ? spare / float(columns) : 0);
    const float pitch = length + rules.spacing[_axis];
    int index = 0;
    ForEachLinedUp(node,
                   [&](const CanvasNode& child)
                   {
                       // With three columns, index 5 lies in column 2 and row 1, both counted from
                       // 0.
                       const int cell = _axis == 0 ? index % columns : index / columns;
                       PutInOrder(child, {start + float(cell) * pitch, length}, room);
                       ++index;
                   });
}

void Arranger::Put(const CanvasNode& node, Span span) const
{
    // Margins wider than their room make the length negative; the rectangle is then empty, with
    // its centre still midway between the two ends.
    node.rect->_size[_axis] = std::max(span.length, 0.f);
    node.rect->_center[_axis] = span.start + span.length / 2;
}

void Arranger::PutInOrder(const CanvasNode& node, Span span, Span room) const
{
    const RectPlacement& placement = node.rect->GetPlacement();
    // Vertically the start counts from the top: in a room of 300, a span of 50 starting at 20 has
    // its lower edge at 230. The margin is part of the span and comes off below.
    const float start = room.start + (_axis == 0 ? span.start : room.length - span.start - span.length);
    Put(node, placement.margin.Inside({start + placement.offset[_axis], span.length}, _axis));
}

float Arranger::AlignInOrder(const LayoutRules& rules) const
{
    // Turned over for the same reason: an alignment to the top, 1, becomes 0 and leaves the spare
    // room after the children.
    return _axis == 0 ? rules.align.min.x : 1 - rules.align.min.y;
}

} // namespace Engine
