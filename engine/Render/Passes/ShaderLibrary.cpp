/*
 * Builds a shader program when it is first asked for and keeps it for later calls. `VariantOf`
 * names the two source files and the defines, which `Build` puts ahead of both sources, so one
 * pair of files serves several programs.
 */
#include "engine/Render/Passes/ShaderLibrary.h"

#include "engine/Assets/Assets.h"

namespace Engine
{
namespace
{

struct Variant
{
    std::string_view vertex;
    std::string_view fragment;
    std::string defines;
};

Variant VariantOf(Shader shader)
{
    const std::string skinned = "#define SKINNED\n", caster = "#define CASTER\n";
    switch (shader)
    {
    case Shader::Caster:
        return {"Shaders/Mesh", "Shaders/Caster", caster};
    case Shader::SkinnedCaster:
        return {"Shaders/Mesh", "Shaders/Caster", caster + skinned};
    case Shader::Sky:
        return {"Shaders/Sky", "Shaders/Sky"};
    case Shader::Sea:
        return {"Shaders/Sky", "Shaders/Sky", "#define SEA\n"};
    case Shader::Smooth:
        return {"Shaders/Smooth", "Shaders/Smooth"};
    case Shader::SmoothMark:
        return {"Shaders/Smooth", "Shaders/Smooth", "#define MARK\n"};
    case Shader::Stretch:
        return {"Shaders/Smooth", "Shaders/Smooth", "#define STRETCH\n"};
    case Shader::Splat:
        return {"Shaders/Splat", "Shaders/Splat"};
    default:
        break;
    }
    // What is left are sums of the flags that `ShaderFor` in `MeshPass` combines: 5 is 1 + 4, and
    // so defines SHADOWED and SKINNED. A shader with a case of its own must therefore lie outside
    // 0 to 7.
    const auto bits = static_cast<unsigned>(shader);
    return {"Shaders/Mesh", "Shaders/Mesh",
            std::string((bits & 1) != 0 ? "#define SHADOWED\n" : "") + ((bits & 2) != 0 ? "#define PATTERNED\n" : "") +
                ((bits & 4) != 0 ? skinned : "")};
}

} // namespace

Program& ShaderLibrary::Build(Shader shader)
{
    // `try_emplace` alone would not do, as its arguments, with both file reads, are evaluated even
    // when the program exists.
    if (const auto built = _programs.find(shader); built != _programs.end())
        return built->second;
    const Variant variant = VariantOf(shader);
    return _programs
        .try_emplace(shader, variant.defines + _assets.ReadFile(variant.vertex, ".vert"),
                     variant.defines + _assets.ReadFile(variant.fragment, ".frag"))
        .first->second;
}

Program& ShaderLibrary::Use(Shader shader)
{
    return Build(shader).Use();
}

} // namespace Engine
