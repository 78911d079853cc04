#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Graphics/BoxLook.h"
#include "engine/Canvas/Graphics/Graphic.h"

namespace Engine
{

struct Sprite;

/// A sprite or, without one, a rounded box, tinted by its colour. With neither it shows nothing.
class Image final : public Graphic
{
public:
    void Describe(Fields& fields) override;

    Asset<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = sprite; }

    /// How far a tiled sprite's texture rectangle has moved, in tiles.
    Vec2 TileOffset() const { return _tileOffset; }
    void SetTileOffset(Vec2 tiles) { _tileOffset = glm::fract(tiles); }

    /// A box is solid and a sprite is not, unless the template says otherwise.
    bool IsSolid() const override { return _solid.value_or(Box() != nullptr); }
    /// Whether it draws a box, a surface that what lies on it belongs to, rather than a picture.
    bool DrawsBox() const { return Box() != nullptr; }
    void Paint(CanvasBatch& batch, const Area& area) override;

private:
    const BoxLook* Box() const;
    void PaintSprite(CanvasBatch& batch, const Area& area) const;
    void PaintSlices(CanvasBatch& batch, const Area& area) const;

    Asset<Sprite> _sprite;
    std::optional<BoxLook> _box;
    std::optional<bool> _solid;
    bool _keepAspect = true;
    /// The width of the sprite's border that is not stretched, in its own units.
    float _slice = 0;
    /// The width of a tile, when the sprite repeats.
    float _tile = 0;
    Vec2 _tileOffset{0};
    /// The share of it that shows, from the left.
    float _fill = 1;
};

} // namespace Engine
