#include "engine/Device/Browser/Inspection.h"

#include "engine/Application.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/World.h"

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
        if (!object->IsActive())
            continue;
        if (object->Name() == name)
            found.push_back(Describe(*object, canvases));
        Gather(object->Children(), name, canvases, found);
    }
}

} // namespace

Json Inspect(Application& application, std::string_view name)
{
    Json::Array found;
    Gather(application.Get<World>().Roots(), name, application.Get<CanvasSystem>(), found);
    return Json(std::move(found));
}

} // namespace Engine
