#pragma once

#include "engine/Render/DrawList.h"
#include "engine/Render/Meshes/MeshBounds.h"

namespace Engine
{

class Object;
struct Stage;

/// Fades what stands between the eye and what the camera follows, and that thing itself once the eye comes too near
/// it, and brings them back once the way is clear. The level's shape is not among them: the camera stops short of it.
class ClearSight
{
public:
    /// `pivot` is the point that the camera keeps to, on `subject`, whose drawables are its own.
    void Update(Stage& stage, Vec3 eye, const Object& subject, Vec3 pivot, float seconds);
    /// Shows everything whole again, as when nothing is followed.
    void Clear(Stage& stage, float seconds);

private:
    /// Whether one of the drawable's models stands in the way from the eye to one of the subject's points.
    bool InTheWay(Vec3 eye, std::span<const Vec3> points);

    DrawList _list;
    MeshBounds _bounds;
};

} // namespace Engine
