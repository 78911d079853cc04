#pragma once

#include "engine/Canvas/CanvasNode.h"
#include "engine/Canvas/Layout/RectPlacement.h"

namespace Engine
{

struct LayoutRules;

/// Gives every rectangle of a tree its size and place. All widths are settled before any height, because how tall a
/// text or a grid is depends on how wide it may be.
class Arranger
{
public:
    /// The root has its size already; `screen` is measured from its centre.
    static void Arrange(const CanvasNode& root, const Area& screen);

private:
    explicit Arranger(int axis) : _axis(axis) {}

    template <class Visit>
    static void ForEachLinedUp(const CanvasNode& node, Visit visit);
    static glm::ivec2 GridCells(const CanvasNode& node, const LayoutRules& rules);

    float Wanted(const CanvasNode& node) const;
    float ContentLength(const CanvasNode& node, const LayoutRules& rules) const;
    bool RunsAlong(const LayoutRules& rules) const;

    void ArrangeChildren(const CanvasNode& node, Span screen) const;
    void LineUp(const CanvasNode& node, const LayoutRules& rules, Span room) const;
    void AlignAcross(const CanvasNode& node, const LayoutRules& rules, Span room) const;
    void FillGrid(const CanvasNode& node, const LayoutRules& rules, Span room) const;
    void Put(const CanvasNode& node, Span span) const;
    /// The same for a span whose start is measured in reading order from the beginning of `room`.
    void PutInOrder(const CanvasNode& node, Span span, Span room) const;
    float AlignInOrder(const LayoutRules& rules) const;

    int _axis;
};

} // namespace Engine
