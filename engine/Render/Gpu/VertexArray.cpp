/*
 * Records in a GL vertex array where each shader input is read from. The setters bind the array
 * first and the buffer second, since GL stores attribute pointers and the index buffer in
 * whichever array is bound at that moment. They leave the array bound.
 */
#include "engine/Render/Gpu/VertexArray.h"

#include "engine/Render/Gpu/Buffer.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{

void Point(const VertexAttribute& attribute, std::size_t stride, std::size_t start, GLuint divisor)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer.
    const auto* offset = reinterpret_cast<const void*>(start + attribute.offset);
    glEnableVertexAttribArray(attribute.location);
    // Only `UnitByte` is normalised, so a byte of 255 arrives as 1.0 there and as 255.0 for
    // `Byte`.
    glVertexAttribPointer(attribute.location, attribute.components,
                          attribute.type == VertexAttribute::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          attribute.type == VertexAttribute::UnitByte, static_cast<GLsizei>(stride), offset);
    // A divisor of 0 steps the attribute for each vertex, 1 for each instance.
    glVertexAttribDivisor(attribute.location, divisor);
}

} // namespace

VertexArray::VertexArray()
{
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    _name = GpuName(name, [](unsigned array) { glDeleteVertexArrays(1, &array); });
}

void VertexArray::SetVertices(const Buffer& buffer, std::size_t stride,
                              std::initializer_list<VertexAttribute> attributes)
{
    Bind();
    buffer.Bind();
    for (const VertexAttribute& attribute : attributes)
        Point(attribute, stride, 0, 0);
}

// The start is built into the pointers: `first` 10 with a stride of 64 begins at byte 640. Another
// start needs another call.
void VertexArray::SetInstances(const Buffer& buffer, std::size_t stride,
                               std::initializer_list<VertexAttribute> attributes, std::size_t first)
{
    Bind();
    buffer.Bind();
    for (const VertexAttribute& attribute : attributes)
        Point(attribute, stride, first * stride, 1);
}

void VertexArray::SetIndices(const Buffer& buffer)
{
    Bind();
    buffer.Bind();
    _indexed = true;
}

void VertexArray::Bind() const
{
    glBindVertexArray(_name.Get());
}

} // namespace Engine
