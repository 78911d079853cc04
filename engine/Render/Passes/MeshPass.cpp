#include "engine/Render/Passes/MeshPass.h"

#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Environment.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Meshes/Material.h"
#include "engine/Render/Passes/Frustum.h"
#include "engine/Render/Passes/ShaderLibrary.h"
#include "engine/Render/Passes/ShadowMap.h"
#include "engine/Render/Skeleton.h"

#include <algorithm>
#include <tuple>

namespace Engine
{
namespace
{

// How large a model looks: its radius over its distance.
constexpr float SmallestDrawn = 0.006f;
constexpr float SmallestCaster = 0.03f;
/// Characters are costly, and have a blob of shadow besides.
constexpr float SmallestSkinnedCaster = 0.13f;
constexpr float LargestCoarse = 0.3f;
/// Metres of radius up to which a model that the eye is inside is left out, rather than fill the view from within: a
/// runner that a wall has pushed the camera into. Larger ones, the ground or a tunnel, are seen from inside.
constexpr float LargestPassedThrough = 3;

/// Metres from which a coarse curve strays from the true one by about a pixel. Half as many segments stray four times
/// as far, and so begin four times as far away.
constexpr float CoarseDistance = 9;
constexpr float FarDistance = 4 * CoarseDistance;

/// Distance times density at which fog hides all but half a percent.
constexpr float FogReach = 2.3f;

/// How far beyond its outline in the map a caster darkens, in the sun's clip space: the lookup blends the texels round
/// the point, which lies a little off the surface.
constexpr float ShadowSpread = 4.0f / ShadowMap::Size;

/// Whether a caster's shadow can fall on anything the camera sees. In the sun's clip space a shadow falls straight
/// along depth, so it lies within the column over the caster's outline; `seen` is the view's frustum in that space.
bool ShadowsSeen(const Bounds& bounds, const Mat4& sunProjection, const Frustum& seen)
{
    const Bounds outline = bounds.Transformed(sunProjection);
    return seen.Touches({Vec3(Vec2(outline.min) - ShadowSpread, -1), Vec3(Vec2(outline.max) + ShadowSpread, 1)});
}

float DensityOf(const Fog& fog)
{
    return fog.enabled ? fog.density : 0;
}

float ApparentSize(const Model& model, const CameraView& view)
{
    return glm::length(model.bounds.HalfSize()) / glm::distance(model.bounds.Center(), view.pose.position);
}

Color TintOf(const Model& model)
{
    return model.material ? model.tint * model.material->tint : model.tint;
}

MeshDetail DetailFor(float distance, float size)
{
    if (distance <= CoarseDistance || size >= LargestCoarse)
        return MeshDetail::Normal;
    // A curve strays as far as the thing is large, so the coarsest is for what looks smallest.
    return distance <= FarDistance || size >= LargestCoarse / 4 ? MeshDetail::Coarse : MeshDetail::Far;
}

Shader ShaderFor(const Model& model, const UploadedMesh& mesh, bool shadowed)
{
    const bool patterned = mesh.patterned || (model.material && model.material->pattern.kind != PatternKind::None);
    return static_cast<Shader>((shadowed ? 1 : 0) | (patterned ? 2 : 0) | (model.skeleton ? 4 : 0));
}

} // namespace

bool MeshPass::Entry::BatchesWith(const Entry& other) const
{
    return mesh == other.mesh && shader == other.shader && firstIndex == other.firstIndex && !model->skeleton;
}

void MeshPass::DrawCasters(std::span<const Model> models, const Setting& setting)
{
    const Mat4& sunProjection = setting.shadows->viewProjection;
    const Frustum frustum(sunProjection);
    const Frustum seen(setting.view.viewProjection * glm::inverse(sunProjection));
    _opaque.clear();
    for (const Model& model : models)
    {
        if (!model.castsShadow || TintOf(model).a < 1 || !frustum.Touches(model.bounds) ||
            ApparentSize(model, setting.view) < (model.skeleton ? SmallestSkinnedCaster : SmallestCaster) ||
            !ShadowsSeen(model.bounds, sunProjection, seen))
            continue;
        // The coarse surface lies just inside the one that is seen, which so never shadows itself.
        UploadedMesh& mesh = _cache.Get(model.meshes, MeshDetail::Coarse);
        _opaque.push_back(
            {&model, &mesh, model.skeleton ? Shader::SkinnedCaster : Shader::Caster, 0, 0, mesh.opaqueCount});
    }
    GroupByMesh();
    _gpu.SetState({.depth = DrawState::Depth::TestAndWrite, .cullsBackFaces = true});
    Submit(_opaque, setting);
}

void MeshPass::DrawOpaque(std::span<const Model> models, const Setting& setting)
{
    const Frustum frustum(setting.view.viewProjection);
    const Frustum shadowBox(setting.shadows ? setting.shadows->viewProjection : Mat4(1));
    _opaque.clear();
    _transparent.clear();
    for (const Model& model : models)
    {
        const float distance = model.bounds.DistanceTo(setting.view.pose.position);
        const float size = ApparentSize(model, setting.view);
        if (!frustum.Touches(model.bounds) || size < SmallestDrawn ||
            distance * DensityOf(setting.environment.fog) > FogReach ||
            (distance < setting.view.lens.nearClip && glm::length(model.bounds.HalfSize()) <= LargestPassedThrough))
            continue;

        const bool shadowed = setting.shadows && shadowBox.Touches(model.bounds);
        UploadedMesh& mesh = _cache.Get(model.meshes, setting.shadows ? DetailFor(distance, size) : setting.alone);
        const Shader shader = ShaderFor(model, mesh, shadowed);
        const std::size_t solid = TintOf(model).a < 1 ? 0 : mesh.opaqueCount;
        const std::size_t clear = mesh.opaqueCount + mesh.transparentCount - solid;
        if (solid > 0)
            _opaque.push_back({&model, &mesh, shader, distance, 0, solid});
        if (clear > 0)
            _transparent.push_back({&model, &mesh, shader, distance, mesh.opaqueCount + solid, clear});
    }
    GroupByMesh();
    _gpu.SetState({.depth = DrawState::Depth::TestAndWrite, .cullsBackFaces = true});
    Submit(_opaque, setting);
}

void MeshPass::DrawTransparent(const Setting& setting)
{
    std::sort(_transparent.begin(), _transparent.end(),
              [](const Entry& a, const Entry& b)
              { return std::tie(b.distance, a.model) < std::tie(a.distance, b.model); });
    _gpu.SetState({.depth = DrawState::Depth::Test, .blends = true, .cullsBackFaces = true});
    Submit(_transparent, setting);
}

/// Orders the batches, and the models of each, from near to far, so that hidden pixels are seldom shaded.
void MeshPass::GroupByMesh()
{
    std::sort(_opaque.begin(), _opaque.end(),
              [](const Entry& a, const Entry& b)
              { return std::tie(a.shader, a.mesh, a.distance) < std::tie(b.shader, b.mesh, b.distance); });
    for (std::size_t i = 0; i < _opaque.size(); ++i)
        _opaque[i].leader = i > 0 && _opaque[i].BatchesWith(_opaque[i - 1])
                                ? _opaque[i - 1].leader
                                : std::pair(_opaque[i].distance, _opaque[i].model);
    std::sort(_opaque.begin(), _opaque.end(),
              [](const Entry& a, const Entry& b)
              { return std::tie(a.leader, a.distance, a.model) < std::tie(b.leader, b.distance, b.model); });
}

MeshPass::Instance MeshPass::InstanceOf(const Model& model, double time)
{
    const Material& material = model.material ? *model.material : Material();
    Bytes finish = ToBytes({0, material.gloss, material.glow, 0});
    finish.x = static_cast<std::uint8_t>(material.pattern.kind);
    return {.rows = glm::mat3x4(glm::transpose(model.matrix)),
            .tint = ToBytes(TintOf(model).ToVec4()),
            .paint = ToBytes(material.paint.ToVec4()),
            .patternColor = ToBytes(material.pattern.color.ToVec4()),
            .finish = finish,
            .pattern = {1 / material.pattern.size, glm::fract(time * material.scroll)}};
}

void MeshPass::Submit(std::span<const Entry> entries, const Setting& setting)
{
    if (entries.empty())
        return;
    _instances.clear();
    for (const Entry& entry : entries)
        _instances.push_back(InstanceOf(*entry.model, setting.time));
    _instanceBuffer.Upload(_instances);

    Program* program = nullptr;
    for (std::size_t first = 0, end = 1; first < entries.size(); first = end++)
    {
        while (end < entries.size() && entries[end].BatchesWith(entries[first]))
            ++end;
        if (first == 0 || entries[first].shader != entries[first - 1].shader)
            program = &Prepare(entries[first].shader, setting);
        DrawBatch(*program, entries[first], first, end - first);
    }
}

Program& MeshPass::Prepare(Shader shader, const Setting& setting)
{
    Program& program = _shaders.Use(shader);
    if (shader == Shader::Caster || shader == Shader::SkinnedCaster)
        return program.Set("viewProjection", setting.shadows->viewProjection);

    const Lighting& lighting = setting.environment.lighting;
    program.Set("viewProjection", setting.view.viewProjection).Set("eye", setting.view.pose.position);
    program.Set("toSun", lighting.sunRotation * -Axis::Forward).Set("sun", lighting.sun.ToVec4());
    program.Set("fromAbove", lighting.fromAbove.ToVec4()).Set("fromBelow", lighting.fromBelow.ToVec4());
    program.Set("rim", lighting.rim.ToVec4()).Set("fogColor", setting.environment.sky.horizon.ToVec4());
    program.Set("fogDensity", DensityOf(setting.environment.fog));
    if (setting.shadows)
    {
        setting.shadows->target.GetTexture().Bind();
        program.Set("sunProjection", setting.shadows->viewProjection).Set("texelSize", setting.shadows->texelSize);
    }
    return program;
}

void MeshPass::DrawBatch(Program& program, const Entry& entry, std::size_t first, std::size_t count)
{
    UploadedMesh& mesh = *entry.mesh;
    if (const Skeleton* skeleton = entry.model->skeleton)
    {
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): only the mesh's own bones are read, and all are set.
        std::array<Mat4, Geometry::MaxBones> bones;
        for (std::size_t i = 0; i < mesh.bones.size(); ++i)
            bones[i] = skeleton->Deformation(mesh.bones[i]);
        program.Set("bones", std::span(bones).first(mesh.bones.size()));
    }
    mesh.array.SetInstances(_instanceBuffer, sizeof(Instance),
                            {{6, 4, 0},
                             {7, 4, sizeof(Vec4)},
                             {8, 4, 2 * sizeof(Vec4)},
                             {9, 4, offsetof(Instance, tint), VertexAttribute::UnitByte},
                             {10, 4, offsetof(Instance, paint), VertexAttribute::UnitByte},
                             {11, 4, offsetof(Instance, patternColor), VertexAttribute::UnitByte},
                             {12, 4, offsetof(Instance, finish), VertexAttribute::Byte},
                             {13, 2, offsetof(Instance, pattern)}},
                            first);
    _gpu.Draw(mesh.array, entry.indexCount, entry.firstIndex, count);
}

} // namespace Engine
