#pragma once

#include "engine/Render/Gpu/GpuName.h"

#include <span>

namespace Engine
{

/// Vertices, or 32-bit indices, in the graphics card's memory.
class Buffer
{
public:
    enum class Kind
    {
        Vertices,
        Indices
    };

    enum class Usage
    {
        Static,
        /// Filled anew about every frame.
        Stream
    };

    explicit Buffer(Kind kind = Kind::Vertices, Usage usage = Usage::Static);

    /// Replaces the contents with those of a vector, an array or a span.
    template <class Items>
    void Upload(const Items& items)
    {
        UploadBytes(std::as_bytes(std::span(items)));
    }

    void Bind() const;

private:
    void UploadBytes(std::span<const std::byte> bytes);

    GpuName _name;
    Kind _kind;
    Usage _usage;
};

} // namespace Engine
