#include "engine/Canvas/Graphics/Text.h"
#include "tests/shots/checks/ViewChecks.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Engine;

namespace
{

/// Pixels that an outline or rounding may account for, which no eye would take for an overlap or a cut.
constexpr float Tolerance = 2;

using Widgets = std::vector<SurveyedWidget>;

bool IsItem(const SurveyedWidget& widget)
{
    return widget.IsShown() && (widget.text || widget.button);
}

/// The lowest widget that holds both, or -1 when they lie on different canvases.
int CommonAncestor(const Widgets& widgets, int first, int second)
{
    int common = first;
    while (common >= 0 && !widgets[common].Contains(second, common))
        common = widgets[common].parent;
    return common;
}

bool LiesFreeBelow(const Widgets& widgets, int widget, int ancestor)
{
    for (; widget >= 0 && widget != ancestor; widget = widgets[widget].parent)
        if (widgets[widget].free)
            return true;
    return false;
}

/// A layer lies over one below it where something opaque of its own comes between them.
bool CoveredBetween(const Widgets& widgets, int lower, int upper, const Area& overlap)
{
    for (int between = lower + 1; between < upper; ++between)
    {
        const SurveyedWidget& cover = widgets[between];
        if (cover.opaque && cover.IsShown() && cover.InOtherLayerThan(widgets[lower]) &&
            !cover.Contains(lower, between) && cover.Shown().Intersection(overlap) == overlap)
            return true;
    }
    return false;
}

/// A child lies over its parent, and one that is laid over its parent's content over that content; a layer over
/// what it covers. A button that draws nothing is only a place to press, and hides no text.
bool MeantOver(const Widgets& widgets, int lower, int upper, const Area& overlap)
{
    const SurveyedWidget& below = widgets[lower];
    const SurveyedWidget& above = widgets[upper];
    if (below.Contains(upper, lower) || (below.button && !below.drawn && above.text) ||
        (above.button && !above.drawn && below.text))
        return true;
    if (below.InOtherLayerThan(above))
        return CoveredBetween(widgets, lower, upper, overlap);
    const int common = CommonAncestor(widgets, lower, upper);
    return LiesFreeBelow(widgets, upper, common) || LiesFreeBelow(widgets, lower, common);
}

void CheckOverlaps(const Widgets& widgets, std::vector<Fault>& faults)
{
    for (int upper = 0; upper < static_cast<int>(widgets.size()); ++upper)
    {
        if (!IsItem(widgets[upper]))
            continue;
        for (int lower = 0; lower < upper; ++lower)
        {
            const SurveyedWidget& below = widgets[lower];
            const SurveyedWidget& above = widgets[upper];
            if (!IsItem(below) || (below.canvas != above.canvas && (below.inWorld || above.inWorld)))
                continue;
            const Area overlap = below.Shown().Intersection(above.Shown());
            if (overlap.Size().x > Tolerance && overlap.Size().y > Tolerance &&
                !MeantOver(widgets, lower, upper, overlap))
                faults.push_back({above.path, Rule::Overlap,
                                  fmt::format("{} overlaps {} by {:.0f} x {:.0f} px", above.text ? "text" : "button",
                                              below.path, overlap.Size().x, overlap.Size().y)});
        }
    }
}

/// The side on which `inner` reaches furthest out of `outer`, if any reaches out further than the tolerance.
std::optional<std::pair<const char*, float>> Excess(const Area& inner, const Area& outer)
{
    const std::pair<const char*, float> sides[] = {{"left", outer.min.x - inner.min.x},
                                                   {"bottom", outer.min.y - inner.min.y},
                                                   {"right", inner.max.x - outer.max.x},
                                                   {"top", inner.max.y - outer.max.y}};
    const auto furthest =
        std::max_element(std::begin(sides), std::end(sides), [](auto a, auto b) { return a.second < b.second; });
    if (furthest->second <= Tolerance)
        return std::nullopt;
    return *furthest;
}

/// What a mask hides of it is not judged here.
void CheckInside(const SurveyedWidget& text, const Area& room, std::string_view what, std::vector<Fault>& faults)
{
    if (const auto excess = Excess(text.Shown(), room))
        faults.push_back({text.path, Rule::Leaves,
                          fmt::format("text leaves {} by {:.0f} px on the {}", what, excess->second, excess->first)});
}

/// Its nearest button, and its nearest box. A text whose placement, or that of what lies between them, puts it out
/// over an edge may sit across that edge with its middle inside, as a caption on a button's bottom does, or wholly
/// beside it, as a label over a bar: then it belongs to what holds them both.
void CheckContainers(const Widgets& widgets, int index, std::vector<Fault>& faults)
{
    const SurveyedWidget& text = widgets[index];
    Vec2 reachMin = text.reachMin;
    Vec2 reachMax = text.reachMax;
    const Vec2 middle = text.Shown().Center();
    bool buttonChecked = false;
    for (int above = text.parent; above >= 0; above = widgets[above].parent)
    {
        const SurveyedWidget& container = widgets[above];
        const Area& edges = container.bounds;
        const bool reachesOut = glm::any(glm::greaterThan(glm::max(reachMin, reachMax), Vec2(0)));
        const bool beside = reachesOut && text.Shown().Intersection(edges).IsEmpty();
        const Area room = edges.Contains(middle) ? Area{edges.min - reachMin, edges.max + reachMax} : edges;
        if (container.button && !beside && !std::exchange(buttonChecked, true))
            CheckInside(text, room, fmt::format("its button {}", container.path), faults);
        if (container.surface && !beside)
        {
            if (!container.button)
                CheckInside(text, room, fmt::format("its panel {}", container.path), faults);
            return;
        }
        reachMin += container.reachMin;
        reachMax += container.reachMax;
    }
}

void CheckTexts(const Widgets& widgets, Vec2 screen, std::vector<Fault>& faults)
{
    for (int index = 0; index < static_cast<int>(widgets.size()); ++index)
    {
        const SurveyedWidget& widget = widgets[index];
        if (!widget.text || !widget.IsShown())
            continue;
        if (!widget.inWorld)
            CheckInside(widget, {Vec2(0), screen}, "the screen", faults);
        CheckContainers(widgets, index, faults);
        if (widget.text->Arranged().Overflows())
            faults.push_back({widget.path, Rule::Fits, "text does not fit its box even at its smallest size"});
        else if (const auto cut = Excess(widget.ink, widget.window); cut && !widget.maskScrolls)
            faults.push_back({widget.path, Rule::Fits,
                              fmt::format("text is cut off by {} px on the {} by the mask of {}", cut->second,
                                          cut->first, widgets[widget.mask].path)});
    }
}

} // namespace

std::vector<Fault> CheckLayout(const Widgets& widgets, Vec2 screen)
{
    std::vector<Fault> faults;
    CheckOverlaps(widgets, faults);
    CheckTexts(widgets, screen, faults);
    return faults;
}

} // namespace Testing
