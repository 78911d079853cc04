#pragma once

#include "engine/Core/MathTypes.h"

#include <optional>

namespace Engine
{

class Object;

/// Where a new object goes. The pose is in world space; what is left out stays as its template has it, relative to
/// the parent.
struct Placement
{
    Object* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    /// Overrides the template's own switch.
    std::optional<bool> active;
};

} // namespace Engine
