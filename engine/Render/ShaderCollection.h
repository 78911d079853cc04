#pragma once

#include "engine/Core/Fields.h"

namespace Engine
{

enum class Shader
{
    Mesh,
    ShadowedMesh,
    SkinnedMesh,
    ShadowedSkinnedMesh,
    Caster,
    SkinnedCaster,
    Sky,
    Splat,
    Smooth
};

constexpr auto EnumNames(Shader)
{
    using enum Shader;
    return std::to_array<EnumName<Shader>>({{Mesh, "Mesh"},
                                            {ShadowedMesh, "ShadowedMesh"},
                                            {SkinnedMesh, "SkinnedMesh"},
                                            {ShadowedSkinnedMesh, "ShadowedSkinnedMesh"},
                                            {Caster, "Caster"},
                                            {SkinnedCaster, "SkinnedCaster"},
                                            {Sky, "Sky"},
                                            {Splat, "Splat"},
                                            {Smooth, "Smooth"}});
}

/// Shaders to build behind a loading screen, so that play does not stall on their first use.
struct ShaderCollection
{
    std::vector<Shader> shaders;

    void Describe(Fields& fields) { fields("shaders", shaders); }
};

} // namespace Engine
