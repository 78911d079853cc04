/*
 * Paints a box or a sprite into an area, with the sprite stretched, fitted, tiled or cut into
 * slices. Paint settles the mask for a partial fill and chooses between box and sprite; slices
 * take precedence over tiles.
 */
#include "engine/Canvas/Graphics/Image.h"

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Canvas/Graphics/Sprite.h"

namespace Engine
{
namespace
{

const Area WholeSprite{Vec2(0), Vec2(1)};

} // namespace

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", _sprite)("box", _box)("solid", _solid)("keepAspect", _keepAspect);
    fields("slice", _slice)("tile", _tile)("fill", _fill);
}

const BoxLook* Image::Box() const
{
    // A sprite decides even when it has no box of its own: the result is then null, whatever
    // `_box` holds.
    const std::optional<BoxLook>& box = _sprite ? _sprite->box : _box;
    return box ? &*box : nullptr;
}

void Image::Paint(CanvasBatch& batch, const Area& area)
{
    if (area.IsEmpty() || _fill <= 0 || ShownColor().a <= 0)
        return;

    // The batch's brush serves later graphics too, so the narrowed mask must be undone.
    const CanvasBatch::Brush unfilled = batch.brush;
    if (_fill < 1)
    {
        // The content keeps its full layout and is cut, not squeezed: a fill of 0.25 on a width of
        // 200 shows the first 50. The bounds are taken after the transform.
        const Area filled = batch.brush.transform.Bounds({area.min, area.At({_fill, 1})});
        batch.brush.mask = batch.brush.mask.Intersection(filled);
        batch.brush.maskRadius = 0;
    }
    if (const BoxLook* box = Box())
        batch.AddBox(area, *box, ShownColor());
    else if (_sprite)
        PaintSprite(batch, area);
    batch.brush = unfilled;
}

void Image::PaintSprite(CanvasBatch& batch, const Area& area) const
{
    if (_slice > 0)
        return PaintSlices(batch, area);
    if (_tile > 0)
    {
        // The tile's height follows the sprite's shape: a 64 by 32 sprite with tiles 32 wide
        // repeats 10 by 10 times in 320 by 160.
        const Vec2 tiles = area.Size() / (_sprite->size * (_tile / _sprite->size.x));
        return batch.AddTiles(area, *_sprite, ShownColor(), Area::Around(_tileOffset, tiles));
    }
    const Area shown = _keepAspect ? area.Fitted(_sprite->size) : area;
    batch.AddSprite(shown, *_sprite, ShownColor(), WholeSprite, shown.Size());
}

void Image::PaintSlices(CanvasBatch& batch, const Area& area) const
{
    // Borders stop at half the area, so opposite ones never cross: 20 becomes 15 in a width of 30.
    const Vec2 border = glm::min(Vec2(_slice), area.Size() / 2.f);
    // Taken from the full border, so that a squeezed corner still shows all of its art.
    const Vec2 share = _slice / _sprite->size;
    const auto slices = area.Slices({area.min + border, area.max - border});
    const auto parts = WholeSprite.Slices({share, 1.f - share});
    for (std::size_t i = 0; i < slices.size(); ++i)
        batch.AddSprite(slices[i], *_sprite, ShownColor(), parts[i], _sprite->size);
}

} // namespace Engine
