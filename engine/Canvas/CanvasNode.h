#pragma once

namespace Engine
{

class Canvas;
class CanvasGroup;
class Graphic;
class Layout;
class Mask;
class Rect;

/// An active object of a canvas, with its enabled components looked up once. Nodes lie in one array in drawing order,
/// each followed by its descendants, and are gathered anew whenever the objects change, so no pointer goes stale.
struct CanvasNode
{
    Rect* rect = nullptr;
    Graphic* graphic = nullptr;
    Layout* layout = nullptr;
    Mask* mask = nullptr;
    CanvasGroup* group = nullptr;
    Canvas* layer = nullptr;
    bool hasPointerTarget = false;
    /// Itself and its descendants.
    int count = 1;

    template <class Visit>
    void ForEachChild(Visit visit) const
    {
        for (const CanvasNode* child = this + 1; child < this + count; child += child->count)
            visit(*child);
    }
};

} // namespace Engine
