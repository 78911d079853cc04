#pragma once

#include "engine/Render/Gpu/Texture.h"

#include <optional>
#include <vector>

namespace Engine
{

/// A surface to draw on in place of the window. Its texture's bottom row lies at v = 0.
class RenderTarget
{
public:
    enum class Kind
    {
        /// A colour texture and nothing else.
        Color,
        /// Several samples of colour and depth for each pixel. It has no texture: `Gpu::Resolve` gets the picture out.
        Multisampled,
        /// A colour texture and one depth sample for each pixel, for a picture that a pass of its own smooths.
        ColorAndDepth,
        /// A depth texture and nothing else.
        Depth
    };

    explicit RenderTarget(glm::ivec2 size, Kind kind = Kind::Color);

    glm::ivec2 Size() const { return _size; }
    bool HasTexture() const { return _texture.has_value(); }
    const Texture& GetTexture() const { return *_texture; }

private:
    friend class Gpu;

    void AttachTexture(unsigned attachment, TextureSettings::Format format);
    void AttachSamples(unsigned attachment, unsigned format, int samples);

    glm::ivec2 _size;
    std::optional<Texture> _texture;
    std::vector<GpuName> _sampleStores;
    bool _hasDepth = false;
    GpuName _name;
};

} // namespace Engine
