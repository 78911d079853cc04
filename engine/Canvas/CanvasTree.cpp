/*
 * Flattens the objects under a root canvas into an array of nodes, then lays out, draws and
 * hit-tests that array. Gather has to come first, as the other steps start from the front node,
 * and Arrange must follow before sizes and places mean anything. Paint and ForEachShown carry a
 * transform, an opacity and a mask down from parent to child, while Hit carries the point down the
 * other way, into each node's own space. Later nodes lie above earlier ones throughout.
 */
#include "engine/Canvas/CanvasTree.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Canvas/Graphics/CanvasGroup.h"
#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Canvas/Graphics/Mask.h"
#include "engine/Canvas/Layout/Arranger.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// Canvas units by which an outline or a shadow may reach out of its rectangle.
constexpr float Overhang = 32;
/// Smaller than this, a rectangle is neither drawn nor hit.
constexpr float LeastScale = 1e-8f;

template <class T>
T* EnabledOn(const Object& object)
{
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

} // namespace

void CanvasTree::Gather(Canvas& root, Form form)
{
    _nodes.clear();
    Gather(root.GetObject(), root, nullptr, form);
}

// Adds the object and then its children, so that a node is directly followed by its descendants.
// The root comes with no parent and skips the checks. Below it, an inactive object or a disabled
// canvas drops its whole branch, and so does a canvas that stands alone, being the root of a tree
// of its own.
void CanvasTree::Gather(Object& object, Canvas& root, Rect* parent, Form form)
{
    Canvas* canvas = object.Get<Canvas>();
    if (parent && (!object.IsActiveSelf() || (canvas && (!canvas->IsEnabled() || canvas->StandsAlone()))))
        return;

    // An object that only groups others is looked through.
    const std::size_t index = _nodes.size();
    const Widget* widget = object.Get<Widget>();
    Rect* rect = widget ? &widget->GetRect() : parent;
    if (widget)
    {
        rect->_canvas = &root;
        rect->_parent = parent;
        rect->_form = form;
        _nodes.push_back({.rect = rect,
                          .graphic = EnabledOn<Graphic>(object),
                          .layout = EnabledOn<Layout>(object),
                          .mask = EnabledOn<Mask>(object),
                          .group = EnabledOn<CanvasGroup>(object),
                          .layer = canvas,
                          .hasPointerTarget = EnabledOn<PointerTarget>(object) != nullptr});
    }
    for (Object* child : object.Children())
        Gather(*child, root, rect, form);
    // The node is reached by index because the children's push_back may have moved the array. With
    // index 2 and three descendants the array now holds 6 nodes, so the count is 4, and adding it
    // to the node leads to its next sibling.
    if (widget)
        _nodes[index].count = static_cast<int>(_nodes.size() - index);
}

// The root's size is in canvas units but its centre stays in pixels. The arranger also gets the
// whole screen, in units from that centre. For a screen of 2000 by 1000 whose safe area runs from
// x 100 to 1900, at scale 2, the root is 900 by 500 and the screen reaches from (-500, -250) to
// (500, 250).
void CanvasTree::Arrange(const Screen& screen, float scale)
{
    Rect& root = *_nodes.front().rect;
    root._scale = scale;
    root._size = screen.safeArea.Size() / scale;
    root._center = screen.safeArea.Center();
    Arranger::Arrange(_nodes.front(), {-root._center / scale, (screen.size - root._center) / scale});
}

// The batch has one brush for the whole walk. Each node changes it for itself and its descendants
// and puts the outer one back at the end, so that siblings do not inherit from each other.
void CanvasTree::Paint(const CanvasNode& node, CanvasBatch& batch)
{
    const CanvasBatch::Brush outer = batch.brush;
    CanvasBatch::Brush& brush = batch.brush;
    brush.transform = outer.transform * node.rect->ToParent() * node.rect->flourish;
    if (node.group)
        brush.alpha *= node.group->Alpha();

    // The determinant is the factor by which areas grow, so its root is the factor for lengths:
    // drawn at twice the size it is 4, and a mask radius of 10 becomes 20.
    const float areaScale = std::abs(brush.transform.Determinant());
    if (brush.alpha > 0 && areaScale > LeastScale)
    {
        const Area area = Area::Around(Vec2(0), node.rect->_size);
        // Only the graphic is skipped when it is out of view. The children are still visited, as
        // they may lie outside their parent.
        if (node.graphic && !brush.transform.Bounds(area.Grown(Overhang)).Intersection(brush.mask).IsEmpty())
        {
            node.graphic->Paint(batch, area);
            // A turned rectangle does not fill its bounds.
            if (const float cover = node.graphic->Cover() * brush.alpha;
                cover > 0 && brush.transform.x.y == 0 && brush.transform.y.x == 0)
                batch.Cover(brush.transform.Bounds(area).Intersection(brush.mask), cover);
        }
        if (node.mask)
        {
            // Set after the node's own graphic is painted, so a mask clips its children and not
            // itself. Intersecting means that an inner mask can narrow an outer one but never
            // widen it.
            brush.mask = brush.mask.Intersection(brush.transform.Bounds(node.mask->Window(area)));
            const Vec2 half = brush.mask.Size() / 2.f;
            brush.maskRadius = std::min({node.mask->Radius() * std::sqrt(areaScale), half.x, half.y});
        }
        if (!brush.mask.IsEmpty())
            node.ForEachChild([&](const CanvasNode& child) { Paint(child, batch); });
    }
    brush = outer;
}

// Window and opacity are passed by value, so unlike in Paint there is nothing to restore between
// siblings.
void CanvasTree::ForEachShown(const CanvasNode& node, const Affine& outer, Area window, float alpha,
                              const ShownVisit& visit)
{
    const Affine transform = outer * node.rect->ToParent() * node.rect->flourish;
    if (node.group)
        alpha *= node.group->Alpha();
    if (alpha <= 0 || std::abs(transform.Determinant()) <= LeastScale)
        return;
    const Area area = Area::Around(Vec2(0), node.rect->_size);
    if (!transform.Bounds(area).Intersection(window).IsEmpty())
        visit(node, transform, window);
    if (node.mask)
        window = window.Intersection(transform.Bounds(node.mask->Window(area)));
    if (!window.IsEmpty())
        node.ForEachChild([&](const CanvasNode& child) { ForEachShown(child, transform, window, alpha, visit); });
}

void CanvasTree::CollectWorldHiders(std::vector<Area>& areas) const
{
    for (const CanvasNode& node : _nodes)
        if (node.rect->HidesWorldCanvases())
            areas.push_back(node.rect->ScreenBounds());
}

// Leaves out the flourish, so a button that is drawn sunk is still hit where it was laid out. A
// canvas or group that takes no pointer rules out its whole branch. A rectangle scaled to nothing
// is left before Unmap, which needs a transform that can be inverted.
Rect* CanvasTree::Hit(const CanvasNode& node, Vec2 pointInParent)
{
    const Affine toParent = node.rect->ToParent();
    if ((node.layer && !node.layer->ReceivesPointer()) || (node.group && !node.group->ReceivesPointer()) ||
        std::abs(toParent.Determinant()) <= LeastScale)
        return nullptr;

    const Vec2 point = toParent.Unmap(pointInParent);
    const Area area = Area::Around(Vec2(0), node.rect->_size);
    const bool stopsPointer = node.hasPointerTarget || (node.graphic && node.graphic->IsSolid());
    Rect* topmost = stopsPointer && area.Contains(point) ? node.rect : nullptr;
    if (!node.mask || node.mask->Window(area).Contains(point))
        node.ForEachChild(
            [&](const CanvasNode& child)
            {
                // No early return: a later child is drawn above the earlier ones and above the
                // node itself, so the last hit wins.
                if (Rect* hit = Hit(child, point))
                    topmost = hit;
            });
    return topmost;
}

} // namespace Engine
