/*
 * Turns recipes into one set of vertices and two index lists, opaque and transparent. `AddPart`
 * walks a recipe depth first, passing matrix, finish and fineness down in a `Placement`, and hands
 * each copy's shell to `AddShell`, which transforms and packs it. Repeated calls to `Add` append,
 * sharing the bone table and growing the bounds.
 */
#include "engine/Render/Meshes/Geometry.h"

#include "engine/Core/Math.h"
#include "engine/Render/Meshes/Mesh.h"
#include "engine/Render/Meshes/ShapeBuilder.h"

#include <algorithm>

namespace Engine
{

// Adding a half rounds to the nearest byte where the conversion alone would cut down: 0.5 becomes
// 128, not 127.
Bytes ToBytes(Vec4 values)
{
    return Bytes(glm::clamp(values, 0.0f, 1.0f) * 255.0f + 0.5f);
}

/// What a part has gathered from all that hold it.
struct Geometry::Placement
{
    Mat4 matrix{1};
    Finish finish;
    float fineness = 1;
    float smallest = 0;
    // True after an odd number of `mirror` reflections. It only swaps bone names; a negative scale
    // does not count here.
    bool mirrored = false;
};

void Geometry::Add(const Mesh& mesh, float fineness, float smallest)
{
    AddPart(mesh, {.fineness = fineness, .smallest = smallest});
}

void Geometry::AddPart(const Mesh& part, const Placement& holder)
{
    // Fineness grows with the root of the mean scale, as side counts grow with the root of a
    // radius: a part scaled by 4 gets twice the fineness.
    const Vec3 scale = glm::abs(part.scale);
    Placement placement{.finish = part.finish.Within(holder.finish),
                        .fineness = holder.fineness * part.detail * std::sqrt((scale.x + scale.y + scale.z) / 3),
                        .smallest = holder.smallest};
    // One shell serves all copies, since they differ only in matrix, colour and bone side.
    const Shell shell = BuildShell(part.shape, placement.fineness);
    const PartRepeat& repeat = part.repeat;

    for (int side = 0; side < (part.mirror ? 2 : 1); ++side)
        for (int copy = 0; copy < repeat.count; ++copy)
        {
            const auto times = static_cast<float>(copy);
            // Read from the right: the part is scaled, turned and moved in its pose, swung about
            // the holder's origin, reflected in x, then placed by the holder. Reflecting after the
            // swing makes the mirrored row of copies a true reflection of the first.
            placement.matrix = holder.matrix * ToMatrix(Vec3(0), NoRotation, {side ? -1 : 1, 1, 1}) *
                               glm::mat4_cast(FromEuler(repeat.orbit * times)) *
                               ToMatrix(part.pose.position + repeat.position * times,
                                        FromEuler(repeat.rotation * times) * part.pose.rotation, part.scale);
            placement.mirrored = holder.mirrored != (side == 1);
            if (!repeat.colors.empty())
                placement.finish.color = repeat.colors[static_cast<std::size_t>(copy) % repeat.colors.size()];

            AddShell(shell, placement);
            if (part.included)
                AddPart(*part.included, placement);
            for (const Mesh& inner : part.parts)
                AddPart(inner, placement);
        }
}

void Geometry::AddShell(const Shell& shell, const Placement& placement)
{
    Bounds own;
    for (const ShellPoint& point : shell.points)
        own.Include(point.position);
    // The size test uses the box after placing, so scale counts. A skipped shell adds no entry to
    // `pieces`.
    if (shell.indices.empty() || own.Transformed(placement.matrix).Diagonal() < placement.smallest)
        return;

    const Finish& finish = placement.finish;
    const Color high = finish.color.value_or(Color());
    const Color low = finish.lowColor.value_or(high);
    const Pattern pattern = finish.pattern.value_or(Pattern());
    Bytes packed = ToBytes({0, finish.gloss.value_or(0), finish.glow.value_or(0), 0});
    // The kind and the bone are whole numbers that `ToBytes` would clamp to 1 and scale, so they
    // go in after packing.
    packed.x = static_cast<std::uint8_t>(pattern.kind);
    packed.w = BoneNumber(finish.bone.value_or(""), placement.mirrored);

    // The floor keeps a flat shape from dividing by zero in the colour fade.
    const float height = std::max(own.max.y - own.min.y, 1e-6f);
    // The inverse transpose keeps normals square to the surface under uneven scale. It needs a
    // matrix with an inverse, hence no zero scale.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement.matrix)));

    // Shell indices count from 0, so they are shifted past the vertices already present.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    Bounds& piece = pieces.emplace_back();
    for (const ShellPoint& point : shell.points)
    {
        vertices.push_back({.position = Vec3(placement.matrix * Vec4(point.position, 1)),
                            .normal = NormalizeOrZero(normalMatrix * point.normal),
                            .patternPoint = {point.position / pattern.size, point.normal.y},
                            .color = ToBytes(Mix(low, high, (point.position.y - own.min.y) / height).ToVec4()),
                            .patternColor = ToBytes(pattern.color.ToVec4()),
                            .finish = packed});
        piece.Include(vertices.back().position);
    }
    bounds.Include(piece);

    // One see-through end of the fade sends the whole shell to the transparent list.
    std::vector<std::uint32_t>& indices = std::min(high.a, low.a) < 1 ? transparent : opaque;
    const std::size_t start = indices.size();
    for (const std::uint32_t index : shell.indices)
        indices.push_back(first + index);
    // A reflection turns every triangle inside out.
    if (glm::determinant(placement.matrix) < 0)
        std::reverse(indices.begin() + static_cast<std::ptrdiff_t>(start), indices.end());
}

// Finds or adds a bone's number. For a mirrored part "ArmL" becomes "ArmR". Number 0 is the empty
// name.
std::uint8_t Geometry::BoneNumber(std::string name, bool mirrored)
{
    if (mirrored && (name.ends_with('L') || name.ends_with('R')))
        name.back() = name.back() == 'L' ? 'R' : 'L';
    const auto number = static_cast<std::size_t>(std::find(bones.begin(), bones.end(), name) - bones.begin());
    // Must come before the push: with 16 names stored, an unknown one is found at 16 and falls
    // back to 0, while known ones keep their numbers.
    if (number == MaxBones)
        return 0;
    if (number == bones.size())
        bones.push_back(std::move(name));
    return static_cast<std::uint8_t>(number);
}

} // namespace Engine
