/*
 * Keeps the active canvases sorted from the lowest to the topmost and finds what lies under a
 * point by walking them from the top. Pointer events go to the router, which calls back into
 * ObjectAt to learn what they meet. The settings are loaded on first use and kept.
 */
#include "engine/Canvas/CanvasSystem.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/Rect.h"
#include "engine/Device/Input.h"

#include <algorithm>

namespace Engine
{

const CanvasSettings& CanvasSystem::Settings()
{
    if (!_settings)
        _settings = _assets.Load<CanvasSettings>("Settings/Canvas");
    return *_settings;
}

void CanvasSystem::SetScreen(const Screen& screen)
{
    if (!screen.safeArea.IsEmpty())
        _screen = screen;
}

void CanvasSystem::RoutePointers(const Input& input)
{
    for (const PointerEvent& event : input.PointerEvents())
        _router.Route(event);
    if (input.Wheel() != Vec2(0))
        _router.RouteWheel(input.MousePosition(), input.Wheel());
}

Object* CanvasSystem::ObjectAt(Vec2 screenPoint)
{
    for (std::size_t i = _canvases.size(); i-- > 0;)
    {
        Canvas& canvas = *_canvases[i];
        if (canvas.GetMode() == Canvas::Mode::World || !canvas.IsShown())
            continue;
        if (const Rect* hit = canvas.LayOut().Hit(screenPoint))
            return &hit->GetObject();
    }
    return nullptr;
}

void CanvasSystem::Add(Canvas& canvas)
{
    // A canvas with a camera ranks below one without, whatever their sort orders; mode and then
    // sort order decide the rest. Equal ranks go in after each other, so the later one is on top.
    // The rank is read only on insertion.
    const auto rank = [](const Canvas* each)
    { return std::tuple(!each->GetCamera(), each->GetMode(), each->SortOrder()); };
    const auto isBelow = [&](const Canvas* a, const Canvas* b) { return rank(a) < rank(b); };
    _canvases.insert(std::upper_bound(_canvases.begin(), _canvases.end(), &canvas, isBelow), &canvas);
}

} // namespace Engine
