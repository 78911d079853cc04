#pragma once

#include "engine/Core/MathTypes.h"

#include <cstdint>
#include <optional>

namespace Engine
{

class RenderTarget;
class VertexArray;
struct Picture;

/// How a draw meets what is on the target already.
struct DrawState
{
    enum class Depth
    {
        Ignore,
        /// Passes what lies no farther than the nearest so far.
        Test,
        /// Passes only what lies nearer, so that of two at one depth the first drawn stays.
        TestAndWrite,
        /// Writes whatever lies there.
        Overwrite
    };

    Depth depth = Depth::Ignore;
    /// Blends colours that are premultiplied by their alpha, so that an alpha of zero adds light.
    bool blends = false;
    bool cullsBackFaces = false;
};

/// Gives the graphics context its orders, and counts the draw calls.
class Gpu
{
public:
    /// A target as it was bound, to come back to.
    struct Binding
    {
        unsigned framebuffer = 0;
        glm::ivec2 size{0};
        bool hasDepth = false;
    };

    /// Where the next draws go.
    void SetTarget(const RenderTarget& target);
    void SetWindowTarget(glm::ivec2 size);
    Binding CurrentTarget() const { return {_framebuffer, _targetSize, _targetHasDepth}; }
    void SetTarget(const Binding& binding) { Bind(binding.framebuffer, binding.size, binding.hasDepth); }
    glm::ivec2 TargetSize() const { return _targetSize; }
    bool TargetHasDepth() const { return _targetHasDepth; }

    void SetState(DrawState state);

    /// Fills the target's colour, and makes its depth the farthest. Set the state anew after either.
    void Clear(Vec4 color);
    void ClearDepth();

    /// Draws `count` indices, or vertices of an array without indices, as triangles with the program in use.
    void Draw(const VertexArray& array, std::size_t count, std::size_t first = 0, std::size_t instances = 1);

    /// Averages the samples of `source` onto the target, which must be of the same size.
    void Resolve(const RenderTarget& source);

    /// The target's picture with the premultiplication undone. Waits for all drawing to end.
    Picture ReadPicture() const;

    /// How many draw calls were ever made: the difference over a frame is that frame's.
    std::int64_t DrawCalls() const { return _drawCalls; }

private:
    void Bind(unsigned framebuffer, glm::ivec2 size, bool hasDepth);

    unsigned _framebuffer = 0;
    glm::ivec2 _targetSize{0};
    bool _targetHasDepth = false;
    /// Asked of the driver when the window is first drawn on.
    std::optional<bool> _windowHasDepth;
    std::int64_t _drawCalls = 0;
    /// Since the queued draws were last handed on.
    std::size_t _queuedIndices = 0;
};

} // namespace Engine
