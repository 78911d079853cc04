#pragma once

#include "engine/Render/Splat.h"

namespace Engine
{

struct CameraView;

/// Marks for a developer's eyes. Each is shown for the frame in which it is given.
class DebugDraw
{
public:
    void Sphere(Vec3 center, float radius, Color color) { _marks.push_back({center, center, radius, color}); }
    void Line(Vec3 from, Vec3 to, Color color) { _marks.push_back({from, to, 0, color}); }

    void AddSplats(const CameraView& view, std::vector<Splat>& splats) const;
    void Clear() { _marks.clear(); }

private:
    struct Mark
    {
        Vec3 from;
        Vec3 to;
        /// Zero for a line.
        float radius;
        Color color;
    };

    std::vector<Mark> _marks;
};

} // namespace Engine
