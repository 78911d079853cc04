#include "engine/Render/Gpu/Gpu.h"

#include "engine/Device/Picture.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/Gpu/VertexArray.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace Engine
{
namespace
{

/// A driver that draws in software sets up all that is queued before its threads start on any of it. Handed on every
/// eight thousand triangles or so, the first are drawn while the rest are set up, which takes about a quarter off a
/// frame.
constexpr std::size_t FlushIndices = 24000;

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

} // namespace

void Gpu::SetTarget(const RenderTarget& target)
{
    Bind(target._name.Get(), target.Size(), target._hasDepth);
}

void Gpu::SetWindowTarget(glm::ivec2 size)
{
    if (!_windowHasDepth)
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        GLint bits = 0;
        glGetIntegerv(GL_DEPTH_BITS, &bits);
        _windowHasDepth = bits > 0;
    }
    Bind(0, size, *_windowHasDepth);
}

void Gpu::Bind(unsigned framebuffer, glm::ivec2 size, bool hasDepth)
{
    _framebuffer = framebuffer;
    _targetSize = size;
    _targetHasDepth = hasDepth;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Gpu::SetState(DrawState state)
{
    Switch(GL_DEPTH_TEST, state.depth != DrawState::Depth::Ignore);
    glDepthFunc(state.depth == DrawState::Depth::Overwrite      ? GL_ALWAYS
                : state.depth == DrawState::Depth::TestAndWrite ? GL_LESS
                                                                : GL_LEQUAL);
    glDepthMask(state.depth == DrawState::Depth::TestAndWrite || state.depth == DrawState::Depth::Overwrite);
    Switch(GL_BLEND, state.blends);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, state.cullsBackFaces);
    // In left-handed space, a triangle whose edges' cross product points at the viewer runs clockwise.
    glFrontFace(GL_CW);
}

void Gpu::Clear(Vec4 color)
{
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Gpu::ClearDepth()
{
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Draw(const VertexArray& array, std::size_t count, std::size_t first, std::size_t instances)
{
    if (count == 0 || instances == 0)
        return;
    ++_drawCalls;
    array.Bind();
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    const auto* firstIndex = reinterpret_cast<const void*>(first * sizeof(std::uint32_t));
    if (array.IsIndexed())
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, firstIndex,
                                static_cast<GLsizei>(instances));
    else
        glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count),
                              static_cast<GLsizei>(instances));

    _queuedIndices += count * instances;
    if (_queuedIndices >= FlushIndices)
    {
        glFlush();
        _queuedIndices = 0;
    }
}

void Gpu::Resolve(const RenderTarget& source)
{
    const glm::ivec2 size = source.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source._name.Get());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
}

Picture Gpu::ReadPicture() const
{
    Picture picture(_targetSize.x, _targetSize.y);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    picture.FlipRows();
    for (Pixel& pixel : picture.pixels)
        if (pixel.a > 0 && pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / pixel.a, 255));
    return picture;
}

} // namespace Engine
