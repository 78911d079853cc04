#pragma once

#include "engine/Render/Meshes/Bounds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine
{

struct Finish;
struct Mesh;
struct Shell;

/// Four values from 0 to 1, a byte each.
using Bytes = glm::u8vec4;
Bytes ToBytes(Vec4 values);

struct MeshVertex
{
    Vec3 position;
    Vec3 normal;
    /// The place on its own shape in repeats of the pattern, and how far the surface faces that shape's top.
    Vec4 patternPoint;
    Bytes color;
    Bytes patternColor;
    /// The pattern's number, gloss, glow and the bone's number.
    Bytes finish;
};

/// The triangles of one or more recipes.
class Geometry
{
public:
    /// The most bones that one geometry follows, "no bone" among them. Further ones count as none.
    static constexpr std::size_t MaxBones = 16;

    /// `fineness` is 1 for a thing seen from a few metres, and less for one far away. Shapes that measure less than
    /// `smallest` from corner to corner are left out.
    void Add(const Mesh& mesh, float fineness = 1, float smallest = 0);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> opaque;
    std::vector<std::uint32_t> transparent;
    /// By number; the first is the empty name of parts that have no bone.
    std::vector<std::string> bones{""};
    Bounds bounds;
    /// The box of each shape's surface, in the order that they were added.
    std::vector<Bounds> pieces;

private:
    struct Placement;

    void AddPart(const Mesh& part, const Placement& holder);
    void AddShell(const Shell& shell, const Placement& placement);
    std::uint8_t BoneNumber(std::string name, bool mirrored);
};

} // namespace Engine
