/*
 * Names a mesh renderer's fields and adds its model to the draw list.
 */
#include "engine/Render/MeshRenderer.h"

#include "engine/Assets/Assets.h"
#include "engine/Render/DrawList.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void MeshRenderer::Describe(Fields& fields)
{
    fields("mesh", mesh)("material", material)("tint", tint)("castsShadow", castsShadow)("fades", fades);
}

void MeshRenderer::AddTo(DrawList& list, Quat) const
{
    // The list gets the address of `_shown`, not a copy, so this renderer must stay in place until
    // the list is drawn.
    _shown = mesh.Get();
    if (_shown && tint.a > 0)
        list.models.push_back(
            {{&_shown, 1}, GetObject().Matrix(), material.Get(), tint.WithAlpha(tint.a * shown), castsShadow});
}

} // namespace Engine
