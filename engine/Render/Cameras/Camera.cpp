/*
 * Lists the camera on the renderer's stage while it is active, and makes views from its object's
 * pose and its lens.
 */
#include "engine/Render/Cameras/Camera.h"

#include "engine/Core/Fields.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void Camera::Construct(Renderer& renderer)
{
    _stage = &renderer.stage;
}

void Camera::Describe(Fields& fields)
{
    fields("renderType", renderType)("background", background);
    lens.Describe(fields);
}

void Camera::OnActivate()
{
    // Added at the end, so that the list stays in order of activation.
    _stage->cameras.push_back(this);
}

void Camera::OnDeactivate()
{
    std::erase(_stage->cameras, this);
}

CameraView Camera::View(glm::ivec2 size) const
{
    return {{GetObject().Position(), GetObject().Rotation()}, lens, size};
}

} // namespace Engine
