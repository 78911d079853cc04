#pragma once

#include "engine/Canvas/CanvasNode.h"
#include "engine/Canvas/Screen.h"

#include <vector>

namespace Engine
{

class CanvasBatch;
class Object;

/// The active rectangles under a root canvas: what is laid out, drawn and hit.
class CanvasTree
{
public:
    void Gather(Canvas& root, bool upright);
    /// `scale` is the pixels in a canvas unit.
    void Arrange(const Screen& screen, float scale);

    void Paint(CanvasBatch& batch) const { Paint(_nodes.front(), batch); }
    /// Adds the screen areas of the rectangles that hide canvases in the world.
    void CollectWorldHiders(std::vector<Area>& areas) const;
    /// The topmost rectangle that stops a pointer at this point of the screen.
    Rect* Hit(Vec2 point) const { return Hit(_nodes.front(), point); }
    /// Every node in drawing order, for whoever inspects the layout.
    std::span<const CanvasNode> Nodes() const { return _nodes; }

private:
    void Gather(Object& object, Canvas& root, Rect* parent, bool upright);
    static void Paint(const CanvasNode& node, CanvasBatch& batch);
    static Rect* Hit(const CanvasNode& node, Vec2 pointInParent);

    std::vector<CanvasNode> _nodes;
};

} // namespace Engine
