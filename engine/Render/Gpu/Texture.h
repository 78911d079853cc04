#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Render/Gpu/GpuName.h"

#include <cstdint>
#include <span>

namespace Engine
{

struct TextureSettings
{
    enum class Format
    {
        Rgba,
        /// One byte a pixel, read as red.
        Single,
        /// Read through a shadow sampler.
        Depth
    };

    Format format = Format::Rgba;
    bool repeats = false;
    /// Keeps smaller copies, rebuilt at each upload, for drawing far below the texture's size.
    bool mipmaps = false;
};

/// A linearly filtered picture in the graphics card's memory. Its first row lies at v = 0.
class Texture
{
public:
    explicit Texture(glm::ivec2 size, TextureSettings settings = {});

    /// Replaces a rectangle with tightly packed rows.
    void Upload(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> pixels);

    void Bind(unsigned unit = 0) const;
    glm::ivec2 Size() const { return _size; }

private:
    friend class RenderTarget;

    GpuName _name;
    glm::ivec2 _size;
    TextureSettings _settings;
};

} // namespace Engine
