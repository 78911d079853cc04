#include "engine/Render/SkinnedMeshRenderer.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"

namespace Engine
{

void SkinnedMeshRenderer::Describe(Fields& fields)
{
    fields("mesh", mesh);
}

} // namespace Engine
