/*
 * Adds a flat splat spanned by the object's x and z axes, whose lengths carry the object's scale
 * into the shape's size.
 */
#include "engine/Render/Decal.h"

#include "engine/Core/Fields.h"
#include "engine/Render/DrawList.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void Decal::AddTo(DrawList& list, Quat) const
{
    const Mat4& matrix = GetObject().Matrix();
    list.splats.push_back({Vec3(matrix[3]), Vec3(matrix[0]) * _radius, Vec3(matrix[2]) * _radius, _color, _shape});
}

void Decal::Describe(Fields& fields)
{
    fields("shape", _shape)("radius", _radius)("color", _color);
}

} // namespace Engine
