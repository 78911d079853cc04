/*
 * Offers the mesh field to templates under the name "mesh".
 */
#include "engine/Render/SkinnedMeshRenderer.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Render/Meshes/Mesh.h"

namespace Engine
{

void SkinnedMeshRenderer::Describe(Fields& fields)
{
    fields("mesh", mesh);
}

} // namespace Engine
