/*
 * Centres a row of boxes in its area, reading the panel count and the current panel anew at each
 * paint.
 */
#include "engine/Canvas/Graphics/PageDots.h"

#include "engine/Canvas/Controls/SnapList.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Scene/Linker.h"

namespace Engine
{
namespace
{

/// In dots.
constexpr float Gap = 0.4f;
constexpr float CurrentWidth = 1.9f;

} // namespace

void PageDots::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("list", _list)("box", _box)("currentColor", _currentColor);
}

void PageDots::Paint(CanvasBatch& batch, const Area& area)
{
    const int count = _list ? _list->PanelCount() : 0;
    if (count < 2)
        return;

    const float dot = area.Size().y;
    // The row is count - 1 dots with a gap each, plus the wide one: three panels at a height of 10
    // take 47, so it starts 23.5 left of the centre.
    float x = area.Center().x - (float(count - 1) * (1 + Gap) + CurrentWidth) * dot / 2;
    for (int panel = 0; panel < count; ++panel)
    {
        const bool isCurrent = panel == _list->CurrentPanel();
        const float width = isCurrent ? CurrentWidth * dot : dot;
        batch.AddBox({{x, area.min.y}, {x + width, area.max.y}}, _box, isCurrent ? _currentColor : ShownColor());
        x += width + Gap * dot;
    }
}

} // namespace Engine
