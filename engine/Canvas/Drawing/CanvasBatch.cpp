/*
 * Turns boxes, sprites, glyphs and textures into quads of four vertices, grouped into runs that
 * share a texture. Each canvas starts with BeginCanvas, which resets the brush; whatever is added
 * afterwards takes its transform, alpha and mask from the brush as it stands at that moment. Every
 * shape ends in AddQuad, which opens a new run when the texture changes or a split is pending, so
 * the order of the calls is the order of drawing. Pictures and glyphs get their places from the
 * atlas, and are skipped while their place is empty.
 */
#include "engine/Canvas/Drawing/CanvasBatch.h"

#include "engine/Canvas/Drawing/CanvasAtlas.h"
#include "engine/Canvas/Typography/Font.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr float ShadowAlpha = 0.26f;
/// Square canvas units from which a box's inside is worth two more draw calls.
constexpr float LargeBox = 250'000;

float Longer(Vec2 size)
{
    return std::max(size.x, size.y);
}

/// Darker and richer, where merely darker would look muddy.
Color Deepened(Color color)
{
    // A channel of 0 becomes 0.07, one of 0.5 about 0.26 and one of 1 becomes 0.87, so strong
    // channels keep their lead over weak ones.
    const Vec3 deep = glm::pow(Vec3(color.ToVec4()), Vec3(2.1f)) * 0.8f + 0.07f;
    return {deep.r, deep.g, deep.b, color.a};
}

} // namespace

void CanvasBatch::Clear()
{
    _vertices.clear();
    _runs.clear();
    // With the runs gone, the next quad must open one before AddQuad may look at the last.
    Split();
}

std::size_t CanvasBatch::Split()
{
    _split = true;
    return _runs.size();
}

void CanvasBatch::BeginCanvas(const Mat4& toSpace, float pixelsPerUnit)
{
    _toSpace = toSpace;
    _pixelsPerUnit = pixelsPerUnit;
    brush = {};
    _covered = {};
    _dimmed = {};
}

void CanvasBatch::Cover(const Area& area, float cover)
{
    // Only the largest single area is kept, as areas are not joined. A cover of 1 counts for both
    // records.
    if (cover >= 1 && area.Extent() > _covered.Extent())
        _covered = area;
    if (cover >= DimmingCover && area.Extent() > _dimmed.Extent())
        _dimmed = area;
}

void CanvasBatch::AddBox(const Area& area, const BoxLook& look, Color tint)
{
    const Vec2 size = area.Size();
    const float radius = std::min({look.radius, size.x / 2, size.y / 2});
    const Color bottom = look.faceBottom.value_or(look.face) * tint;

    if (look.shadow > 0)
        AddShadow(area, look, radius, tint.a);
    // Shadow, box and gloss must be added in this order, as later quads lie on top. The tint
    // colours the face and the lip, but only its alpha reaches the outline.
    AddRoundedBox({area, radius, 0, look.face * tint, bottom},
                  {.shape = {0, 0, 0, look.outline},
                   .style = {0, look.lip, 0, 0},
                   .outlineColor = Pack(look.outlineColor * Color().WithAlpha(tint.a)),
                   .lipColor = Pack(look.lipColor ? *look.lipColor * tint : Deepened(bottom))});
    if (look.gloss > 0)
        AddGloss(area, look, radius, tint.a);
}

void CanvasBatch::AddShadow(const Area& area, const BoxLook& look, float radius, float alpha)
{
    // Narrow enough to show only below the box, so that the rest need not be drawn.
    const Area shadow = area.Grown(-look.shadow / 2).Moved({0, -1.5f * look.shadow});
    const Color shade = look.outlineColor.WithAlpha(ShadowAlpha * alpha);
    // The blur spreads by half its width, which is what the shape was shrunk by, so the shadow's
    // sides end about where the box's do. The ceiling cuts it off where the box's lower corners
    // begin to curve.
    AddRoundedBox({shadow, radius - look.shadow / 2, look.shadow, shade, shade, area.min.y + radius});
}

void CanvasBatch::AddGloss(const Area& area, const BoxLook& look, float radius, float alpha)
{
    const float inset = look.outline + std::min(area.Size().y * 0.05f, 6.f);
    Area gloss = area.Grown(-inset);
    // Keeps the upper half of what lies above the lip: from 10 to 90 with a lip of 8, the gloss
    // runs from 54 to 90.
    gloss.min.y = glm::mix(gloss.min.y + look.lip, gloss.max.y, 0.5f);
    // Its corners are tighter than a pill's, and would stick out of one.
    const Vec2 indent(std::max(radius - inset - gloss.Size().y / 2, 0.f) * 0.6f, 0);
    const Color light = Color().WithAlpha(look.gloss * alpha);
    AddRoundedBox({{gloss.min + indent, gloss.max - indent}, radius - inset, 0, light, light.WithAlpha(light.a / 5)});
}

void CanvasBatch::AddRoundedBox(const RoundedBox& box, CanvasVertex vertex)
{
    if (box.area.IsEmpty())
        return;
    const Vec2 half = box.area.Size() / 2.f;
    vertex.shape = {half, std::clamp(box.radius, 0.f, std::min(half.x, half.y)), vertex.shape.w};
    vertex.style.z = box.blur;

    // Room for half the blur, and one pixel more for a soft edge.
    const float fringe = box.blur / 2 + 1 / _pixelsPerUnit;
    Area whole = box.area.Grown(fringe);
    whole.max.y = std::min(whole.max.y, box.ceiling);
    const float border = std::max(vertex.shape.z, vertex.shape.w) + vertex.style.y;
    // The whole reaches one fringe past the box, so taking off two leaves the inside one fringe
    // clear of corners, outline and lip. A box of 1000 by 600 with a border of 50 and a fringe of
    // 1 has an inside of 898 by 498, which is over LargeBox.
    const Area inside = whole.Grown(-border - 2 * fringe);
    const Area bounds = brush.transform.Bounds(inside);
    // The inside may be plain only where the mask, less its rounded corners, holds all of it.
    const bool isMasked = bounds.Intersection(brush.mask.Grown(-brush.maskRadius)) != bounds;
    if (inside.IsEmpty() || inside.Size().x * inside.Size().y < LargeBox || isMasked)
        return AddBoxPart(QuadKind::Box, box, whole, vertex);

    // Plain quads have no texture and the rest use the atlas, so this breaks the run, and the
    // slices after it begin another.
    AddBoxPart(QuadKind::Plain, box, inside, vertex);
    for (const Area& part : whole.Slices(inside))
        if (part != inside)
            AddBoxPart(QuadKind::Box, box, part, vertex);
}

void CanvasBatch::AddBoxPart(QuadKind kind, const RoundedBox& box, const Area& part, const CanvasVertex& vertex)
{
    // Colours come from the height within the whole box, so that the gradient runs on unbroken
    // from part to part.
    const auto colorAt = [&](float y) { return Mix(box.bottom, box.top, (y - box.area.min.y) / box.area.Size().y); };
    AddQuad(kind, part, part.Moved(-box.area.Center()), colorAt(part.max.y), colorAt(part.min.y), vertex);
}

void CanvasBatch::AddSprite(const Area& area, const Sprite& sprite, Color color, const Area& part, Vec2 wholeSize)
{
    const Area& place = _atlas.Find(sprite, Longer(wholeSize) * _pixelsPerUnit);
    if (!place.IsEmpty())
        AddQuad(QuadKind::Picture, area, {place.At(part.min), place.At(part.max)}, color, color, {});
}

void CanvasBatch::AddTiles(const Area& area, const Sprite& sprite, Color color, const Area& tiles)
{
    // Half a texel in, so that the tiles meet without showing the atlas's clear border.
    const Area place = _atlas.Find(sprite, Longer(area.Size() / tiles.Size()) * _pixelsPerUnit).Grown(-0.5f);
    if (!place.IsEmpty())
        AddQuad(QuadKind::Tiles, area, tiles, color, color, {.shape = {place.min, place.Size()}});
}

bool CanvasBatch::HasGlyph(const Font& font, char32_t letter)
{
    return _atlas.HasLetter(font, letter);
}

void CanvasBatch::AddGlyph(Vec2 baseline, float size, const Font& font, char32_t letter, Color color, float growth)
{
    const CanvasAtlas::Glyph& glyph = _atlas.Find(font, letter);
    if (glyph.place.IsEmpty())
        return;
    const Area area{baseline + glyph.bounds.min * size, baseline + glyph.bounds.max * size};
    // Turns ems into texels of the field, and stops 2 short of its reach.
    const float texels = std::min(growth * Font::FieldPixels, Font::FieldReach - 2.f);
    AddQuad(QuadKind::Glyph, area, glyph.place, color, color, {.shape = {2 * Font::FieldReach, texels, 0, 0}});
}

void CanvasBatch::AddTexture(const Area& area, const Texture& texture, Color color)
{
    AddQuad(QuadKind::Picture, area, {Vec2(0), texture.Size()}, color, color, {}, &texture);
}

void CanvasBatch::AddQuad(QuadKind kind, const Area& area, const Area& points, Color top, Color bottom,
                          CanvasVertex vertex, const Texture* texture)
{
    if (!texture && kind != QuadKind::Plain)
        texture = &_atlas.GetTexture();
    // The split is tested first, which also keeps back() from being called on an empty list. The
    // first quad's number is taken before its vertices are added.
    if (std::exchange(_split, false) || _runs.back().texture != texture)
        _runs.push_back({.texture = texture, .firstQuad = _vertices.size() / 4});
    ++_runs.back().quads;

    vertex.style.x = float(kind);
    vertex.style.w = brush.maskRadius;
    // Indexed by the corner's y, so the bottom comes first.
    const glm::u8vec4 colors[] = {Pack(bottom), Pack(top)};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
    {
        const Vec2 pixel = brush.transform * area.At(corner);
        vertex.position = _toSpace * Vec4(pixel, 0, 1);
        vertex.point = points.At(corner);
        // Measured from the mask's centre in canvas pixels, before the step to the draw's space.
        vertex.mask = {pixel - brush.mask.Center(), brush.mask.Size() / 2.f};
        vertex.color = colors[int(corner.y)];
        _vertices.push_back(vertex);
    }
}

glm::u8vec4 CanvasBatch::Pack(Color color) const
{
    // Alpha is set to 1 first so that it scales all four channels just once. Opaque red at a brush
    // alpha of 0.25 gives 64 for both red and alpha, the added half rounding to the nearest.
    const Vec4 premultiplied = color.WithAlpha(1).ToVec4() * (color.a * brush.alpha);
    return glm::clamp(premultiplied, 0.f, 1.f) * 255.f + 0.5f;
}

} // namespace Engine
