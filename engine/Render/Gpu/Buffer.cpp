/*
 * Creates a buffer object and fills it, the kind choosing its binding point and the usage the hint
 * to the driver. Each upload replaces the whole store, so the size may change between uploads.
 */
#include "engine/Render/Gpu/Buffer.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

GLenum TargetOf(Buffer::Kind kind)
{
    return kind == Buffer::Kind::Indices ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER;
}

} // namespace

Buffer::Buffer(Kind kind, Usage usage) : _kind(kind), _usage(usage)
{
    GLuint name = 0;
    glGenBuffers(1, &name);
    _name = GpuName(name, [](unsigned buffer) { glDeleteBuffers(1, &buffer); });
}

void Buffer::Bind() const
{
    glBindBuffer(TargetOf(_kind), _name.Get());
}

void Buffer::UploadBytes(std::span<const std::byte> bytes)
{
    // Binding indices would otherwise rewire whichever vertex array was drawn last.
    glBindVertexArray(0);
    // The upload goes to whatever is bound at this target, and this buffer stays bound afterwards.
    Bind();
    glBufferData(TargetOf(_kind), static_cast<GLsizeiptr>(bytes.size()), bytes.data(),
                 _usage == Usage::Stream ? GL_STREAM_DRAW : GL_STATIC_DRAW);
}

} // namespace Engine
