/*
 * Creates a texture whose size and storage are fixed at construction, then lets callers replace
 * rectangles of it and bind it to a unit. Creation and upload both go through `Bind`, so they
 * change what unit 0 holds.
 */
#include "engine/Render/Gpu/Texture.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

using Format = TextureSettings::Format;

GLenum StorageOf(Format format)
{
    if (format == Format::Depth)
        return GL_DEPTH_COMPONENT16;
    return format == Format::Single ? GL_R8 : GL_RGBA8;
}

} // namespace

Texture::Texture(glm::ivec2 size, TextureSettings settings) : _size(size), _settings(settings)
{
    GLuint name = 0;
    glGenTextures(1, &name);
    _name = GpuName(name, [](unsigned texture) { glDeleteTextures(1, &texture); });
    Bind();

    // Halving the longer side down to one pixel gives the level count: 256 by 64 has 1 + 8 = 9.
    const int levels = settings.mipmaps ? 1 + static_cast<int>(std::log2(std::max(size.x, size.y))) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, StorageOf(settings.format), size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum direction : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, direction, settings.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // A shadow sampler needs comparison switched on; without it the lookup's result is undefined.
    if (settings.format == Format::Depth)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
}

void Texture::Upload(glm::ivec2 corner, glm::ivec2 size, std::span<const std::uint8_t> pixels)
{
    Bind();
    // GL assumes rows padded to four bytes by default, so a one-byte format five pixels wide would
    // be read eight bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y,
                    _settings.format == Format::Single ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (_settings.mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(unsigned unit) const
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _name.Get());
}

} // namespace Engine
