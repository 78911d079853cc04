#pragma once

#include "engine/Render/Meshes/Geometry.h"
#include "engine/Render/Passes/MeshCache.h"
#include "engine/Render/ShaderCollection.h"

namespace Engine
{

class Gpu;
class Program;
class ShaderLibrary;
struct CameraView;
struct Environment;
struct ShadowMap;

/// Draws models: culls them, picks their detail, and makes one draw call of all that share a mesh.
class MeshPass
{
public:
    struct Setting
    {
        const CameraView& view;
        const Environment& environment;
        /// Seconds, for patterns that scroll.
        double time = 0;
        /// None for a model shown by itself,
        const ShadowMap* shadows = nullptr;
        /// which is drawn in this detail instead.
        MeshDetail alone = MeshDetail::Fine;
    };

    MeshPass(Gpu& gpu, ShaderLibrary& shaders, MeshCache& cache) : _gpu(gpu), _shaders(shaders), _cache(cache) {}

    void DrawCasters(std::span<const Model> models, const Setting& setting);
    void DrawOpaque(std::span<const Model> models, const Setting& setting);
    /// Draws what the last `DrawOpaque` left over, farthest first.
    void DrawTransparent(const Setting& setting);

private:
    struct Entry
    {
        const Model* model;
        UploadedMesh* mesh;
        Shader shader;
        float distance;
        std::size_t firstIndex;
        std::size_t indexCount;
        /// The distance and model of the nearest entry in its batch.
        std::pair<float, const Model*> leader;

        bool BatchesWith(const Entry& other) const;
    };

    struct Instance
    {
        glm::mat3x4 rows;
        Bytes tint;
        Bytes paint;
        Bytes patternColor;
        /// The pattern's number, gloss and glow.
        Bytes finish;
        /// Repeats a metre, and how far the pattern has scrolled.
        Vec2 pattern;
    };

    static Instance InstanceOf(const Model& model, double time);
    void GroupByMesh();
    void Submit(std::span<const Entry> entries, const Setting& setting);
    Program& Prepare(Shader shader, const Setting& setting);
    void DrawBatch(Program& program, const Entry& entry, std::size_t first, std::size_t count);

    Gpu& _gpu;
    ShaderLibrary& _shaders;
    MeshCache& _cache;
    std::vector<Entry> _opaque;
    std::vector<Entry> _transparent;
    std::vector<Instance> _instances;
    Buffer _instanceBuffer{Buffer::Kind::Vertices, Buffer::Usage::Stream};
};

} // namespace Engine
