#include "engine/Render/Passes/SkyPass.h"

#include "engine/Core/Random.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Environment.h"
#include "engine/Render/Gpu/Gpu.h"
#include "engine/Render/Passes/ShaderLibrary.h"

namespace Engine
{
namespace
{

constexpr int TileTexels = 512;
constexpr float TileMetres = 340;

/// Paints a round billow, lit from one side, over a tile that wraps round. `light` is that of its brightest spot.
void PaintBillow(std::vector<std::uint8_t>& tile, Vec2 center, float radius, float light)
{
    const Vec3 toSun = glm::normalize(Vec3(-0.25f, 0.45f, 0.85f));
    const glm::ivec2 from(glm::floor(center - radius)), to(glm::ceil(center + radius));
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x)
        {
            const Vec2 offset = (Vec2(x, y) - center) / radius;
            const float squared = glm::dot(offset, offset);
            if (squared >= 1)
                continue;
            const float facing = glm::dot(Vec3(offset, std::sqrt(1 - squared)), toSun);
            const float cover = std::min((1 - squared) * radius / 3.5f, 1.0f);
            std::uint8_t& texel = tile[(y & (TileTexels - 1)) * TileTexels + (x & (TileTexels - 1))];
            texel = static_cast<std::uint8_t>(glm::mix<float>(texel, 255 * light * (0.68f + 0.32f * facing), cover));
        }
}

/// The brightness of the sea seen from above: heaps of billows, each layer smaller and brighter than the one below.
std::vector<std::uint8_t> PaintClouds()
{
    constexpr int HeapsAcross = 6, Heaps = HeapsAcross * HeapsAcross, Layers = 4, BillowsInLayer = 11;
    constexpr float Spacing = static_cast<float>(TileTexels) / HeapsAcross;
    Random random(7);
    std::vector<Vec2> heaps;
    heaps.reserve(Heaps);
    for (int i = 0; i < Heaps; ++i)
        heaps.push_back((Vec2(i % HeapsAcross, i / HeapsAcross) + Vec2{random.Value(), random.Value()} * 0.7f) *
                        Spacing);

    std::vector<std::uint8_t> tile(std::size_t{TileTexels} * TileTexels);
    for (int layer = 0; layer < Layers; ++layer)
    {
        const float height = static_cast<float>(layer) / (Layers - 1);
        for (const Vec2 heap : heaps)
            for (int billow = 0; billow < BillowsInLayer; ++billow)
            {
                const Vec2 offset{random.Range(-1, 1), random.Range(-1, 1)};
                PaintBillow(tile, heap + offset * Spacing * glm::mix(0.55f, 0.2f, height),
                            Spacing * random.Range(0.6f, 1) * glm::mix(0.27f, 0.15f, height),
                            glm::mix(0.34f, 1.0f, height));
            }
    }
    return tile;
}

/// Triangles over the parts of the screen, from (-1, -1) to (1, 1), where `height` is above nought and where it is
/// not: it is a plane over the screen, height = x * `height`.x + y * `height`.y + `height`.z. `above` is how many of
/// the corners belong to the first part.
struct Halves
{
    std::array<Vec2, 18> corners{};
    std::size_t above = 0;
    std::size_t count = 0;
};

Halves SplitScreen(Vec3 height)
{
    constexpr std::array<Vec2, 4> Screen{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
    const auto at = [&](Vec2 point) { return glm::dot(Vec3(point, 1), height); };
    Halves halves;
    for (const bool above : {true, false})
    {
        // The line cuts a square into two convex polygons of at most five corners, each laid out as a fan.
        std::array<Vec2, 5> polygon{};
        std::size_t sides = 0;
        for (std::size_t i = 0; i < Screen.size(); ++i)
        {
            const Vec2 from = Screen[i], to = Screen[(i + 1) % Screen.size()];
            const float a = at(from), b = at(to);
            if ((a > 0) == above)
                polygon[sides++] = from;
            if ((a > 0) != (b > 0))
                polygon[sides++] = glm::mix(from, to, a / (a - b));
        }
        for (std::size_t i = 2; i < sides; ++i)
            for (const Vec2 corner : {polygon[0], polygon[i - 1], polygon[i]})
                halves.corners[halves.count++] = corner;
        if (above)
            halves.above = halves.count;
    }
    return halves;
}

} // namespace

SkyPass::SkyPass() : _clouds({TileTexels, TileTexels}, {.format = TextureSettings::Format::Single, .repeats = true})
{
    _array.SetVertices(_corners, sizeof(Vec2), {{0, 2, 0}});
}

void SkyPass::Draw(Gpu& gpu, ShaderLibrary& shaders, const CameraView& view, const Sky& sky, double time)
{
    const CameraView atOrigin({.rotation = view.pose.rotation}, {view.lens.fieldOfView, 1, 2}, {1, 1});
    const float aspect = static_cast<float>(view.size.x) / static_cast<float>(view.size.y);
    const glm::dvec2 over = glm::dvec2(view.pose.position.x, view.pose.position.z) - glm::dvec2(sky.wind) * time;

    const Mat4 screenToRay = glm::inverse(atOrigin.viewProjection);
    // The ray's height is the shaders' own, before it is made of unit length.
    const Halves halves = SplitScreen({screenToRay[0][1] * aspect, screenToRay[1][1], screenToRay[3][1]});
    _corners.Upload(std::span(halves.corners).first(halves.count));
    gpu.SetState({.depth = DrawState::Depth::Test});

    Program& above = shaders.Use(Shader::Sky);
    above.Set("screenToRay", screenToRay).Set("aspect", aspect);
    above.Set("zenith", sky.zenith.ToVec4()).Set("horizon", sky.horizon.ToVec4());
    gpu.Draw(_array, halves.above);

    Program& below = shaders.Use(Shader::Sea);
    below.Set("screenToRay", screenToRay).Set("aspect", aspect).Set("horizon", sky.horizon.ToVec4());
    below.Set("cloudLight", sky.cloudLight.ToVec4()).Set("cloudShade", sky.cloudShade.ToVec4());
    below.Set("cloudDepths", sky.cloudDepths.ToVec4()).Set("cloudDistance", sky.cloudDistance / TileMetres);
    below.Set("cloudOrigin", Vec2(glm::fract(over / double{TileMetres})));
    // Painted when first seen rather than at start-up, which the loading screens hide it from.
    if (!_isPainted)
        _clouds.Upload({0, 0}, _clouds.Size(), PaintClouds());
    _isPainted = true;
    _clouds.Bind();
    gpu.Draw(_array, halves.count - halves.above, halves.above);
}

} // namespace Engine
