#pragma once

#include "engine/Canvas/CanvasNode.h"
#include "engine/Canvas/Layout/RectPlacement.h"
#include "engine/Canvas/Screen.h"

#include <functional>
#include <vector>

namespace Engine
{

class CanvasBatch;
class Object;

/// The active rectangles under a root canvas: what is laid out, drawn and hit.
class CanvasTree
{
public:
    void Gather(Canvas& root, Form form);
    /// `scale` is the pixels in a canvas unit.
    void Arrange(const Screen& screen, float scale);

    void Paint(CanvasBatch& batch) const { Paint(_nodes.front(), batch); }
    /// What `Paint` would draw, in its order: each rectangle with its map to the screen and the part of the screen that
    /// its masks leave it, which is never empty. Rectangles that are faded out or scaled to nothing are left out.
    using ShownVisit = std::function<void(const CanvasNode& node, const Affine& toScreen, const Area& window)>;
    void ForEachShown(const Area& screen, const ShownVisit& visit) const
    {
        ForEachShown(_nodes.front(), {}, screen, 1, visit);
    }
    /// Adds the screen areas of the rectangles that hide canvases in the world.
    void CollectWorldHiders(std::vector<Area>& areas) const;
    /// The topmost rectangle that stops a pointer at this point of the screen.
    Rect* Hit(Vec2 point) const { return Hit(_nodes.front(), point); }
    /// Every node in drawing order, for whoever inspects the layout.
    std::span<const CanvasNode> Nodes() const { return _nodes; }

private:
    void Gather(Object& object, Canvas& root, Rect* parent, Form form);
    static void Paint(const CanvasNode& node, CanvasBatch& batch);
    static void ForEachShown(const CanvasNode& node, const Affine& outer, Area window, float alpha,
                             const ShownVisit& visit);
    static Rect* Hit(const CanvasNode& node, Vec2 pointInParent);

    std::vector<CanvasNode> _nodes;
};

} // namespace Engine
