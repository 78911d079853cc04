/*
 * Turns the live scene and interface into JSON. `Inspect` walks the object tree from the roots and
 * describes each match by name, while `MeasureInterface` walks the laid-out nodes of the shown
 * canvases and keeps the smallest text and target. Both decide what a finger can reach by asking
 * the canvas system which object lies under the centre of a widget.
 */
#include "engine/Device/Browser/Inspection.h"

#include "engine/Application.h"
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/PointerTarget.h"
#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"

#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

Json Describe(Object& object, const CanvasSystem& canvases)
{
    Json report;
    report["path"] = object.Path();
    const Vec3 position = object.Position();
    report["position"] = Json(Json::Array{position.x, position.y, position.z});
    if (Rect* rect = object.Get<Rect>())
    {
        const Vec2 center = rect->ScreenBounds().Center();
        report["center"] = Json(Json::Array{center.x, center.y});
        // Only the centre is tried, and the hit must be this very object: a widget whose centre is
        // covered by another target, even its own child, counts as unreachable.
        report["isReachable"] = canvases.TargetAt(center) == &object;
    }
    if (const Text* text = object.GetInChildren<Text>())
        report["text"] = text->GetText();
    return report;
}

void Gather(std::span<Object* const> objects, std::string_view name, const CanvasSystem& canvases, Json::Array& found)
{
    for (Object* object : objects)
    {
        // Skips the whole branch, so active children of an inactive object are not found either.
        if (!object->IsActive())
            continue;
        if (object->Name() == name)
            found.push_back(Describe(*object, canvases));
        // The search goes on below a match, so nested objects of the same name are all reported,
        // parents before children.
        Gather(object->Children(), name, canvases, found);
    }
}

/// The least of one kind of thing measured.
struct Smallest
{
    Json found;
    // Infinity lets the first finite size win. If nothing is offered, `found` stays a default
    // `Json`.
    float pixels = std::numeric_limits<float>::infinity();

    void Offer(const Object& object, float size, std::string_view text = {})
    {
        // Of equal sizes the first one offered stays.
        if (size >= pixels)
            return;
        pixels = size;
        found = Json::Object{{"path", object.Path()}, {"pixels", size}, {"text", text}};
    }
};

} // namespace

Json Inspect(Application& application, std::string_view name)
{
    Json::Array found;
    Gather(application.Get<World>().Roots(), name, application.Get<CanvasSystem>(), found);
    return Json(std::move(found));
}

} // namespace Engine

namespace Engine
{

Json MeasureInterface(Application& application)
{
    CanvasSystem& canvases = application.Get<CanvasSystem>();
    const Area screen = Area::Around(canvases.GetScreen().size / 2.f, canvases.GetScreen().size);
    Smallest text, target;
    Json::Array reachable;
    for (Canvas* canvas : canvases.Canvases())
    {
        // Canvases in world mode are left out of all three results.
        if (canvas->GetMode() == Canvas::Mode::World || !canvas->IsShown())
            continue;
        canvas->LayOut().ForEachShown(
            screen,
            [&](const CanvasNode& node, const Affine& toScreen, const Area& window)
            {
                const Object& object = node.rect->GetObject();
                // The determinant is the change in area, so its root is the mean scale: a stretch
                // of 1 by 4 gives 2, and text fitted at 20 counts as 40 pixels. The absolute value
                // allows for mirrored transforms.
                const float scale = std::sqrt(std::abs(toScreen.Determinant()));
                if (auto* shown = dynamic_cast<Text*>(node.graphic); shown && !shown->GetText().empty())
                    text.Offer(object, shown->Arranged().FittedSize() * scale, shown->GetText());
                // A turned rectangle is measured by the upright box around it.
                const Area bounds = toScreen.Bounds(Area::Around(Vec2(0), node.rect->Size()));
                const Vec2 size = bounds.Size();
                // A slider without a handle is a bar that only shows progress.
                const auto* slider = object.Get<Slider>();
                const bool answers = !slider || slider->GetDrags() != PointerTarget::Drags::Never;
                // The cheaper conditions come first, and the hit test runs only for nodes that
                // pass them.
                if (node.hasPointerTarget && answers && window.Contains(bounds.Center()) &&
                    canvases.TargetAt(bounds.Center()) == &object)
                {
                    // A target of 200 by 48 pixels is offered as 48.
                    target.Offer(object, std::min(size.x, size.y));
                    reachable.push_back(Json(object.Path()));
                }
            });
    }
    return Json::Object{
        {"text", std::move(text.found)}, {"target", std::move(target.found)}, {"targets", Json(std::move(reachable))}};
}

} // namespace Engine
