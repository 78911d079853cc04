/*
 * Turns a string with inline sprites into glyphs and pictures fitted to a box. The work is kept in
 * two steps: `Parse` hands the text to the layout and looks up its sprites once per text, and
 * `Arrange` fits it once per box size. `SetText` discards the first step, and a new parse or a
 * measurement discards the second. `Paint` arranges for its area, waits until every glyph is
 * there, and then draws from back to front: shadow, outline, letters, sprites, strike.
 */
#include "engine/Canvas/Graphics/Text.h"

#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Drawing/CanvasBatch.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Log.h"
#include "engine/Scene/Object.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

/// Ems.
constexpr float SpriteSize = 1.16f;
constexpr float StrikeWidth = 0.1f;
/// Ems that the line through a text rises by, so that it does not hide the same part of every figure.
constexpr float StrikeRise = 0.5f;

} // namespace

void Text::Construct(CanvasSystem& system, Log& log)
{
    _settings = &system.Settings();
    _log = &log;
}

void Text::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("text", _text)("size", _size)("minSize", _minSize)("wrap", _wrap)("align", _align);
    fields("outline", _outline)("shadow", _shadow)("outlineColor", _outlineColor)("strike", _strike);
    fields.Require("size", _size > 0, "must be positive");
}

void Text::SetText(std::string_view text)
{
    if (text == _text)
        return;
    _text = text;
    _parsed = false;
    // Only a rectangle that fits its content depends on the text; in others the new text is simply
    // fitted at the next paint.
    if (Rect& rect = GetRect(); rect.Fits(0) || rect.Fits(1))
        rect.Invalidate();
}

const TextLayout& Text::Arranged()
{
    Arrange(GetRect().Size());
    return _layout;
}

Vec2 Text::WantedSize(float width)
{
    Parse();
    // Measuring goes through the same `_layout`, so the next `Arrange` has to fit the text again,
    // even into the same box.
    _arrangedBox.reset();
    return _layout.Measure(Format(), width);
}

TextFormat Text::Format() const
{
    return {.size = _size, .minSize = _minSize.value_or(_size / 2), .wrap = _wrap, .align = _align.min};
}

void Text::Parse()
{
    if (std::exchange(_parsed, true))
        return;
    _arrangedBox.reset();
    _layout.SetText(_text, *_settings->font);
    _sprites.clear();
    for (const std::string& name : _layout.SpriteNames())
    {
        const auto entry = _settings->inlineSprites.find(name);
        // An unknown name keeps a null entry, so that the symbols' indices still match. The error
        // is logged once per parse, not at every paint.
        _sprites.push_back(entry != _settings->inlineSprites.end() ? entry->second.Get() : nullptr);
        if (!_sprites.back())
            _log->Error(fmt::format("{}: Settings/Canvas has no inline sprite \"{}\"", GetObject().Path(), name));
    }
}

void Text::Arrange(Vec2 box)
{
    Parse();
    // Compares the previous box with the new one. An empty one differs from every box, so a reset
    // forces a new fit.
    if (std::exchange(_arrangedBox, box) != box)
        _layout.Arrange(Format(), box);
}

void Text::Paint(CanvasBatch& batch, const Area& area)
{
    Arrange(area.Size());
    // A text shows whole or not at all: one with letters still to be drawn waits for the frames that draw them.
    if (!HasLetters(batch))
        return;
    const Color color = ShownColor();
    // Every outline goes down before any letter, so that none cuts into its neighbour.
    const Color ink = _outlineColor.WithAlpha(_outlineColor.a * color.a);
    // The shadow is the outline's shape set lower: at a fitted size of 40, a `_shadow` of 0.1 puts
    // it 4 units down.
    if (_shadow > 0)
        PaintLetters(batch, area.min - Vec2(0, _shadow * _layout.FittedSize()), ink, _outline);
    if (_outline > 0)
        PaintLetters(batch, area.min, ink, _outline);
    PaintLetters(batch, area.min, color, 0);
    PaintSprites(batch, area.min);
    if (_strike && !_layout.Symbols().empty())
        PaintStrike(batch, area.min);
}

bool Text::HasLetters(CanvasBatch& batch) const
{
    // `HasGlyph` stands first in the condition, so every letter is asked for in this frame even
    // after one is found missing.
    bool hasAll = true;
    for (const TextLayout::Symbol& symbol : _layout.Symbols())
        if (symbol.letter > ' ')
            hasAll = batch.HasGlyph(*_settings->font, symbol.letter) && hasAll;
    return hasAll;
}

void Text::PaintLetters(CanvasBatch& batch, Vec2 corner, Color color, float growth) const
{
    for (const TextLayout::Symbol& symbol : _layout.Symbols())
        if (symbol.letter > ' ')
            batch.AddGlyph(corner + symbol.position, _layout.FittedSize(), *_settings->font, symbol.letter, color,
                           growth);
}

void Text::PaintSprites(CanvasBatch& batch, Vec2 corner) const
{
    const float size = _layout.FittedSize();
    for (const TextLayout::Symbol& symbol : _layout.Symbols())
        if (const Sprite* sprite = symbol.sprite >= 0 ? _sprites[symbol.sprite] : nullptr)
        {
            // Centred at half the height of a capital, so that pictures line up with the letters
            // beside them.
            const Vec2 center = corner + symbol.position + Vec2(SpriteSize, _settings->font->CapHeight()) * size / 2.f;
            const Area area = Area::Around(center, Vec2(SpriteSize * size)).Fitted(sprite->size);
            // Only the alpha of the text's colour is passed on, so pictures fade with the text but
            // do not take its tint.
            batch.AddSprite(area, *sprite, Color().WithAlpha(ShownColor().a), {Vec2(0), Vec2(1)}, area.Size());
        }
}

void Text::PaintStrike(CanvasBatch& batch, Vec2 corner) const
{
    const float size = _layout.FittedSize();
    const TextLayout::Symbol& last = _layout.Symbols().back();
    const Area line{_layout.Symbols().front().position, last.position + Vec2(last.advance * size, 0)};
    const Vec2 lift(0, _settings->font->CapHeight() * size / 2);
    const Affine level = batch.brush.transform;
    const Vec2 along(1, StrikeRise * size / std::max(line.Size().x, size));
    batch.brush.transform = level * Affine{.x = along, .origin = corner + lift + line.Center()};
    batch.AddBox(Area::Around(Vec2(0), line.Size() + StrikeWidth * size), {.radius = size}, *_strike);
    // The batch goes on to draw other things with this brush, so its transform is put back.
    batch.brush.transform = level;
}

} // namespace Engine
