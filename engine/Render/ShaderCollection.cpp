/*
 * Describes a shader collection by its one field, the list.
 */
#include "engine/Render/ShaderCollection.h"

#include "engine/Core/Fields.h"

namespace Engine
{

void ShaderCollection::Describe(Fields& fields)
{
    fields("shaders", shaders);
}

} // namespace Engine
