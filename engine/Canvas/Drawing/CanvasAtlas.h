#pragma once

#include "engine/Canvas/Area.h"
#include "engine/Canvas/Drawing/SkylinePacker.h"
#include "engine/Device/Picture.h"
#include "engine/Render/Gpu/Texture.h"

#include <functional>
#include <map>

namespace Engine
{

class Font;
struct Sprite;

/// The one texture that holds every glyph and sprite in use, each drawn when it is first asked for. Places are in
/// texels, with a picture's bottom row at `min.y`.
class CanvasAtlas
{
public:
    /// Draws a sprite as large as fits a square of that many pixels.
    using SpriteDrawer = std::function<Picture(const Sprite&, int pixels)>;

    struct Glyph
    {
        Area place;
        /// Ems from the left end of the baseline.
        Area bounds;
    };

    explicit CanvasAtlas(SpriteDrawer drawSprite);

    const Glyph& Find(const Font& font, char32_t letter);
    /// Whether the letter has its place, drawing it now if this frame has a letter to spare.
    bool HasLetter(const Font& font, char32_t letter);
    /// A picture of the sprite whose longer side has `pixels` or a little more.
    const Area& Find(const Sprite& sprite, float pixels);

    /// A picture of a mesh takes milliseconds to draw, so a screen full of them fills in over a few frames rather than
    /// holding up one: each frame draws this many, and gives the others an empty place until a later one.
    static constexpr int MeshesEachFrame = 2;
    /// The same for the pixels of pictures drawn from SVG, of which a slow phone's browser draws a quarter of a million
    /// in a twentieth of a second, or in a tenth when they fade: a frame that draws them has its other work to do as
    /// well. The first picture of a frame is drawn however large it is.
    static constexpr int PixelsEachFrame = 1 << 18;
    /// The same for letters, of which a phone's browser draws one in a few milliseconds: a form full of text takes a
    /// few frames to fill in.
    static constexpr int LettersEachFrame = 6;
    void NextFrame();
    /// Draws a letter ahead of its first use, if this frame has a letter to spare. Whether it had.
    bool Prepare(const Font& font, char32_t letter);
    /// Whether something of this frame waits for a later one.
    bool IsBehind() const { return _waiting > 0; }
    /// The pictures that this frame has drawn, and those that it has left to a later one.
    int Drawn() const { return _drawn; }
    int Waiting() const { return _waiting; }

    /// Whether something has found no room, and was given an empty place.
    bool IsFull() const { return _full; }
    /// Forgets everything, so that only what is still in use comes back.
    void Clear();
    /// The same on a texture twice as wide; false when that would be more than every phone can hold.
    bool Grow();

    const Texture& GetTexture() const { return _texture; }

private:
    Area Add(const Picture& picture);

    SpriteDrawer _drawSprite;
    Texture _texture;
    SkylinePacker _packer;
    std::map<std::pair<const Font*, char32_t>, Glyph> _glyphs;
    std::map<std::pair<const Sprite*, int>, Area> _sprites;
    bool _full = false;
    int _meshesLeft = MeshesEachFrame;
    int _pixelsLeft = PixelsEachFrame;
    int _lettersLeft = LettersEachFrame;
    int _drawn = 0;
    int _waiting = 0;
};

} // namespace Engine
