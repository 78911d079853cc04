#pragma once

#include "engine/Render/Gpu/GpuName.h"

#include <cstddef>
#include <initializer_list>

namespace Engine
{

class Buffer;

/// One input of a vertex shader, and where it lies in a vertex.
struct VertexAttribute
{
    enum Type
    {
        Float,
        /// 0 to 255, read as 0 to 1.
        UnitByte,
        /// 0 to 255, read as the float of the same value.
        Byte
    };

    unsigned location = 0;
    int components = 4;
    std::size_t offset = 0;
    Type type = Float;
};

/// Says which buffers feed a draw. The buffers stay their owner's.
class VertexArray
{
public:
    VertexArray();

    void SetVertices(const Buffer& buffer, std::size_t stride, std::initializer_list<VertexAttribute> attributes);

    /// Attributes that advance once for each instance, starting at the buffer's record number `first`.
    void SetInstances(const Buffer& buffer, std::size_t stride, std::initializer_list<VertexAttribute> attributes,
                      std::size_t first = 0);

    void SetIndices(const Buffer& buffer);

    bool IsIndexed() const { return _indexed; }
    void Bind() const;

private:
    GpuName _name;
    bool _indexed = false;
};

} // namespace Engine
