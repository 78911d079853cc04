/*
 * Flattens the shown canvases into one list of widgets with their areas, visibility and place in
 * the tree, for the layout rules to judge. A depth-first walk lays down each widget before its
 * descendants, handing masks, alpha and screen down as it goes. Two passes over the finished list
 * then follow: one marks what is covered, and the next, which relies on those marks, finds which
 * targets a press would reach. List order doubles as drawing order, so a later widget counts as
 * lying above an earlier one.
 */
#include "tests/shots/checks/CanvasSurvey.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/Button.h"
#include "engine/Canvas/Controls/ScrollList.h"
#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/CanvasGroup.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Mask.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Object.h"

namespace Testing
{
using namespace Engine;

namespace
{

/// Less than this shows too faintly to be read.
constexpr float LeastAlpha = 0.1f;
/// Ems that letters reach below their baseline.
constexpr float Descent = 0.2f;
/// Ems of an inline sprite, about the middle of the capitals.
constexpr float SpriteSize = 1.16f;

// A disabled component counts as absent, so callers need only one null check.
template <class T>
T* EnabledOn(const Object& object)
{
    T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Where its letters and sprites are drawn, in its rectangle's local units.
Area InkOf(Text& text, Vec2 size, float capHeight)
{
    const TextLayout& layout = text.Arranged();
    const float em = layout.FittedSize();
    // Symbols are placed from the lower left corner, while the rectangle's local origin is its
    // centre.
    const Vec2 corner = -size / 2.f;
    // Starts inside out, so the first symbol sets both corners. If nothing is drawn it stays that
    // way, and the last line returns an empty area instead.
    Area ink{Vec2(INFINITY), Vec2(-INFINITY)};
    // Spaces and control characters leave no ink, so they do not widen the area, but a sprite
    // counts whatever its letter is.
    for (const TextLayout::Symbol& symbol : layout.Symbols())
        if (symbol.letter > ' ' || symbol.sprite >= 0)
        {
            const Vec2 start = corner + symbol.position;
            // Sprites are centred on half the capitals' height. With an em of 20 and capitals of
            // 0.7 em, the middle is 7 above the baseline, and a sprite spans from -4.6 to 18.6
            // while a letter spans from -4 to 14.
            const float middle = start.y + capHeight * em / 2;
            const Area drawn = symbol.sprite >= 0 ? Area{{start.x, middle - SpriteSize * em / 2},
                                                         {start.x + symbol.advance * em, middle + SpriteSize * em / 2}}
                                                  : Area{{start.x, start.y - Descent * em},
                                                         {start.x + symbol.advance * em, start.y + capHeight * em}};
            ink = {glm::min(ink.min, drawn.min), glm::max(ink.max, drawn.max)};
        }
    return ink.min.x <= ink.max.x ? ink : Area{};
}

/// Reaches out of its parent where its anchor holds it to an edge and its offset pushes it past that, or where a
/// margin is less than nothing.
void ReachOf(const RectPlacement& placement, float scale, SurveyedWidget& widget)
{
    for (const int axis : {0, 1})
    {
        const Anchor& anchor = placement.anchor;
        if (anchor.Stretches(axis))
        {
            // Only negative margins reach out: -8 at a scale of 2 gives 16 pixels, and a positive
            // margin gives 0.
            widget.reachMin[axis] = std::max(-placement.margin.min[axis], 0.f) * scale;
            widget.reachMax[axis] = std::max(-placement.margin.max[axis], 0.f) * scale;
            continue;
        }
        const float offset = placement.offset[axis];
        // An anchor at neither edge sets no reach on this axis. Held to the low edge, an offset of
        // -10 at a scale of 2 reaches 20 pixels out.
        if (anchor.min[axis] == 0 && offset < 0)
            widget.reachMin[axis] = -offset * scale;
        if (anchor.min[axis] == 1 && offset > 0)
            widget.reachMax[axis] = offset * scale;
    }
}

// Appends to a list that it does not own, so the list must outlive it, and several canvases can be
// surveyed into one list with indices that run on.
class Surveyor
{
public:
    Surveyor(std::vector<SurveyedWidget>& widgets, float capHeight) : _widgets(widgets), _capHeight(capHeight) {}

    void Survey(const CanvasTree& tree, int canvas, bool inWorld)
    {
        const std::span<const CanvasNode> nodes = tree.Nodes();
        if (!nodes.empty())
            Visit(nodes.front(), {.canvas = canvas, .inWorld = inWorld}, -1, false);
    }

private:
    // What a widget inherits from those above it. It is passed down by value, so a change made at
    // one node reaches its descendants but not its siblings.
    struct Above
    {
        int canvas = 0;
        bool inWorld = false;
        int screen = -1;
        // Endless until a mask narrows it, so without masks all the ink shows.
        Area window{Vec2(-INFINITY), Vec2(INFINITY)};
        int mask = -1;
        bool maskScrolls = false;
        float alpha = 1;
    };

    void Visit(const CanvasNode& node, Above above, int parent, bool parentLaysOut)
    {
        // An index, because the list may move in memory as descendants are added.
        const int index = static_cast<int>(_widgets.size());
        // Applied before measuring, since a group fades its own node as well as what lies under
        // it.
        if (node.group)
            above.alpha *= node.group->Alpha();
        _widgets.push_back(Measure(node, above, parent, parentLaysOut));

        // A canvas's children, and those of its layers, are its screens.
        if (node.layer)
            above.screen = -1;
        else if (above.screen < 0)
            above.screen = index;
        // Comes after measuring, so a mask clips its descendants but not its own widget. Nested
        // masks leave only what all of them let through.
        if (node.mask)
        {
            const Area local = Area::Around(Vec2(0), node.rect->Size());
            above.window = above.window.Intersection(node.rect->ToScreen().Bounds(node.mask->Window(local)));
            above.mask = index;
            above.maskScrolls = EnabledOn<ScrollList>(node.rect->GetObject()) != nullptr;
        }
        node.ForEachChild([&](const CanvasNode& child) { Visit(child, above, index, node.layout != nullptr); });

        // Taken only now that the children are in, as growing the list would have left an earlier
        // reference dangling.
        SurveyedWidget& widget = _widgets[index];
        // A root at 0 with two childless children at 1 and 2 ends at 3, and its first child at 2.
        widget.end = static_cast<int>(_widgets.size());
        for (int descendant = index + 1; descendant < widget.end && !widget.drawn; ++descendant)
            widget.drawn = _widgets[descendant].drawn;
    }

    SurveyedWidget Measure(const CanvasNode& node, const Above& above, int parent, bool parentLaysOut) const
    {
        Rect& rect = *node.rect;
        Object& object = rect.GetObject();
        const Affine toScreen = rect.ToScreen();
        SurveyedWidget widget{.object = &object, .path = object.Path(), .parent = parent};
        widget.canvas = above.canvas;
        widget.inWorld = above.inWorld;
        widget.screen = above.screen;
        widget.bounds = toScreen.Bounds(Area::Around(Vec2(0), rect.Size()));
        widget.window = above.window;
        widget.mask = above.mask;
        widget.maskScrolls = above.maskScrolls;
        widget.alpha = above.alpha * (node.graphic ? node.graphic->Alpha() : 1);
        // The length of the transformed x axis, which a rotation leaves unchanged.
        widget.scale = glm::length(toScreen.x);
        widget.free = rect.IsFree();
        // A layout places its children itself, so their own anchors and offsets count only where
        // they are free of it. The parent was added before its children, so its scale is known.
        if (parent >= 0 && (!parentLaysOut || widget.free))
            ReachOf(rect.GetPlacement(), _widgets[parent].scale, widget);

        widget.text = EnabledOn<Text>(object);
        // Text is judged by its letters, as its rectangle may be far larger than what is drawn.
        widget.ink = widget.text ? toScreen.Bounds(InkOf(*widget.text, rect.Size(), _capHeight)) : widget.bounds;
        widget.button = EnabledOn<Button>(object) != nullptr;
        // A slider that nothing drags only shows how far something has come.
        const Slider* slider = EnabledOn<Slider>(object);
        widget.pressed = widget.button || (slider && slider->GetDrags() != PointerTarget::Drags::Never);

        // Alpha already includes the groups above, so a solid graphic in a group of 0.05 does not
        // count as drawn.
        widget.drawn = node.graphic && widget.alpha >= LeastAlpha;
        const Image* image = EnabledOn<Image>(object);
        widget.surface = widget.drawn && image && image->DrawsBox();
        // A box has no holes, and a template says of another look that it has none.
        widget.opaque =
            node.graphic && above.alpha * (widget.surface ? node.graphic->Alpha() : node.graphic->Cover()) >= 1;
        return widget;
    }

    std::vector<SurveyedWidget>& _widgets;
    float _capHeight;
};

/// Marks what lies wholly under something opaque of a layer above it.
void FindHidden(std::vector<SurveyedWidget>& widgets)
{
    // Covers are sought only further on in the list, where the widgets drawn later are.
    for (std::size_t index = 0; index < widgets.size(); ++index)
    {
        SurveyedWidget& widget = widgets[index];
        const Area shown = widget.Shown();
        for (std::size_t above = index + 1; above < widgets.size() && !widget.hidden; ++above)
        {
            const SurveyedWidget& cover = widgets[above];
            // The cover must contain all that shows, as the overlap then equals the shown area; a
            // partial cover hides nothing. World widgets take no part, since their areas may be in
            // units other than screen pixels.
            widget.hidden = cover.opaque && !cover.inWorld && !widget.inWorld && cover.InOtherLayerThan(widget) &&
                            cover.IsShown() && cover.Shown().Intersection(shown) == shown;
        }
    }
}

} // namespace

// The answer depends on the hidden mark, so before FindHidden has run it ignores covers.
bool SurveyedWidget::IsShown() const
{
    return !hidden && alpha >= LeastAlpha && !Shown().IsEmpty() && !bounds.IsEmpty();
}

std::vector<SurveyedWidget> SurveyCanvases(CanvasSystem& canvases)
{
    std::vector<SurveyedWidget> widgets;
    Surveyor surveyor(widgets, canvases.Settings().font->CapHeight());
    int number = 0;
    // Two passes put the screen's canvases before those in the world. Only canvases that are
    // surveyed use up a number.
    for (const bool inWorld : {false, true})
        for (Canvas* canvas : canvases.Canvases())
            if (canvas->IsEnabled() && canvas->IsShown() && (canvas->GetMode() == Canvas::Mode::World) == inWorld)
                surveyor.Survey(canvas->LayOut(), number++, inWorld);
    // Must come before the loop below, where IsShown reads the marks that this sets.
    FindHidden(widgets);
    for (SurveyedWidget& widget : widgets)
        widget.reachable = widget.pressed && !widget.inWorld && widget.IsShown() &&
                           canvases.TargetAt(widget.bounds.Center()) == widget.object;
    return widgets;
}

} // namespace Testing
