#pragma once

#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Canvas/Layout/RectPlacement.h"
#include "engine/Canvas/Typography/TextLayout.h"

namespace Engine
{

class CanvasSystem;
class Log;
struct CanvasSettings;
struct Sprite;

/// Outlined text that shrinks to fit its rectangle. `<sprite name="coins">` draws one of the settings' inline sprites.
class Text final : public Graphic
{
public:
    void Construct(CanvasSystem& system, Log& log);
    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    /// The text as it is fitted into its rectangle now.
    const TextLayout& Arranged();

    Vec2 WantedSize(float width) override;
    void Paint(CanvasBatch& batch, const Area& area) override;

private:
    TextFormat Format() const;
    void Parse();
    void Arrange(Vec2 box);
    /// Whether every letter can be shown in this frame.
    bool HasLetters(CanvasBatch& batch) const;
    void PaintLetters(CanvasBatch& batch, Vec2 corner, Color color, float growth) const;
    void PaintSprites(CanvasBatch& batch, Vec2 corner) const;
    void PaintStrike(CanvasBatch& batch, Vec2 corner) const;

    const CanvasSettings* _settings = nullptr;
    const Log* _log = nullptr;

    std::string _text;
    float _size = 44;
    /// Half the size, unless given.
    std::optional<float> _minSize;
    bool _wrap = false;
    Anchor _align = Anchor::Point(Vec2(0.5f));
    /// Ems: the outline's width, and how far it is drawn out downwards.
    float _outline = 0;
    float _shadow = 0;
    Color _outlineColor{0, 0, 0, 1};
    /// The colour of a line through it, as through an old price.
    std::optional<Color> _strike;

    TextLayout _layout;
    std::vector<const Sprite*> _sprites;
    bool _parsed = false;
    std::optional<Vec2> _arrangedBox;
};

} // namespace Engine
