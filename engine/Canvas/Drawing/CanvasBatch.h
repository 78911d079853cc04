#pragma once

#include "engine/Canvas/Area.h"
#include "engine/Canvas/Drawing/CanvasVertex.h"
#include "engine/Canvas/Graphics/BoxLook.h"

#include <span>
#include <vector>

namespace Engine
{

class CanvasAtlas;
class Font;
class Texture;
struct Sprite;

/// Collects the quads of a frame's canvases in the order of drawing. It keeps its memory from frame to frame.
class CanvasBatch
{
public:
    /// Quads that one draw call can draw.
    struct Run
    {
        /// None for plain quads.
        const Texture* texture = nullptr;
        std::size_t firstQuad = 0;
        std::size_t quads = 0;
    };

    /// Where the next quads go and how they show.
    struct Brush
    {
        /// From the coordinates of the shapes to the canvas's pixels.
        Affine transform;
        float alpha = 1;
        /// In the canvas's pixels.
        Area mask{Vec2(-1e4f), Vec2(1e4f)};
        float maskRadius = 0;
    };

    explicit CanvasBatch(CanvasAtlas& atlas) : _atlas(atlas) {}

    void Clear();
    /// Makes the next quad begin a run, and returns that run's number.
    std::size_t Split();
    /// `toSpace` leads from the canvas's pixels to the space of the draw. Sprites are drawn for `pixelsPerUnit`
    /// whatever the brush's scale, so that a tween does not draw them anew every frame.
    void BeginCanvas(const Mat4& toSpace, float pixelsPerUnit);
    float PixelsPerUnit() const { return _pixelsPerUnit; }

    void AddBox(const Area& area, const BoxLook& look, Color tint);
    /// Shows the `part` of the sprite, in shares of its size, as sharply as if all of it were `wholeSize` large.
    void AddSprite(const Area& area, const Sprite& sprite, Color color, const Area& part, Vec2 wholeSize);
    void AddTiles(const Area& area, const Sprite& sprite, Color color, const Area& tiles);
    /// Whether a letter can be shown in this frame.
    bool HasGlyph(const Font& font, char32_t letter);
    /// `growth` thickens the ink, in ems.
    void AddGlyph(Vec2 baseline, float size, const Font& font, char32_t letter, Color color, float growth);
    /// The texture's colours are premultiplied by alpha.
    void AddTexture(const Area& area, const Texture& texture, Color color);

    /// How much of what lies beneath a dimming look may hide: a tenth or less of it shows through.
    static constexpr float DimmingCover = 0.9f;

    /// Marks an area of the canvas's pixels as lying behind what has just been added, which lets `1 - cover` of them
    /// show through.
    void Cover(const Area& area, float cover);
    /// The largest area marked since the canvas began as wholly hidden.
    const Area& Covered() const { return _covered; }
    /// The largest area marked since the canvas began as hidden at least as far as `DimmingCover`.
    const Area& Dimmed() const { return _dimmed; }

    std::span<const CanvasVertex> Vertices() const { return _vertices; }
    std::span<const Run> Runs() const { return _runs; }

    Brush brush;

private:
    struct RoundedBox
    {
        Area area;
        float radius = 0;
        float blur = 0;
        Color top;
        Color bottom;
        /// Nothing above this height is drawn.
        float ceiling = INFINITY;
    };

    void AddShadow(const Area& area, const BoxLook& look, float radius, float alpha);
    void AddGloss(const Area& area, const BoxLook& look, float radius, float alpha);
    void AddRoundedBox(const RoundedBox& box, CanvasVertex vertex = {});
    void AddBoxPart(QuadKind kind, const RoundedBox& box, const Area& part, const CanvasVertex& vertex);
    void AddQuad(QuadKind kind, const Area& area, const Area& points, Color top, Color bottom, CanvasVertex vertex,
                 const Texture* texture = nullptr);
    glm::u8vec4 Pack(Color color) const;

    CanvasAtlas& _atlas;
    Mat4 _toSpace{1};
    float _pixelsPerUnit = 1;
    Area _covered;
    Area _dimmed;
    std::vector<CanvasVertex> _vertices;
    std::vector<Run> _runs;
    bool _split = true;
};

} // namespace Engine
