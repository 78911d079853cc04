#pragma once

#include "engine/Core/EnumName.h"

#include <vector>

namespace Engine
{

class Fields;

/// The first eight are the mesh shader with the features of their bits: shadowed 1, patterned 2 and skinned 4. A
/// software renderer works out every line of a shader for every pixel, so each leaves out what it has no use for.
enum class Shader
{
    Mesh,
    ShadowedMesh,
    PatternedMesh,
    ShadowedPatternedMesh,
    SkinnedMesh,
    ShadowedSkinnedMesh,
    PatternedSkinnedMesh,
    ShadowedPatternedSkinnedMesh,
    Caster,
    SkinnedCaster,
    Sky,
    Sea,
    Splat,
    Smooth,
    SmoothMark,
    Stretch
};

constexpr auto EnumNames(Shader)
{
    using enum Shader;
    return std::to_array<EnumName<Shader>>({{Mesh, "Mesh"},
                                            {ShadowedMesh, "ShadowedMesh"},
                                            {PatternedMesh, "PatternedMesh"},
                                            {ShadowedPatternedMesh, "ShadowedPatternedMesh"},
                                            {SkinnedMesh, "SkinnedMesh"},
                                            {ShadowedSkinnedMesh, "ShadowedSkinnedMesh"},
                                            {PatternedSkinnedMesh, "PatternedSkinnedMesh"},
                                            {ShadowedPatternedSkinnedMesh, "ShadowedPatternedSkinnedMesh"},
                                            {Caster, "Caster"},
                                            {SkinnedCaster, "SkinnedCaster"},
                                            {Sky, "Sky"},
                                            {Sea, "Sea"},
                                            {Splat, "Splat"},
                                            {Smooth, "Smooth"},
                                            {SmoothMark, "SmoothMark"},
                                            {Stretch, "Stretch"}});
}

/// Shaders to build behind a loading screen, so that play does not stall on their first use.
struct ShaderCollection
{
    std::vector<Shader> shaders;

    void Describe(Fields& fields);
};

} // namespace Engine
