#pragma once

#include "engine/Canvas/Area.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/Color.h"

#include <optional>

namespace Engine
{

class CanvasBatch;

/// What an object shows in its rectangle. An object has at most one, and its children are drawn over it.
class Graphic : public Widget
{
public:
    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Shows another colour for a while, and keeps its own.
    void OverrideColor(std::optional<Color> color) { _overrideColor = color; }

    /// How little of what lies beneath it shows through: a template says of a look without holes that it covers all
    /// of its rectangle, as far as its colour's alpha. A look with holes covers none of it.
    float Cover() const { return _opaque ? ShownColor().a : 0; }
    /// Whether it keeps the pointer from what lies beneath it.
    virtual bool IsSolid() const { return false; }
    /// What a rectangle that fits its content asks for, when it may be `width` wide.
    virtual Vec2 WantedSize([[maybe_unused]] float width) { return Vec2(0); }
    virtual void Paint(CanvasBatch& batch, const Area& area) = 0;

protected:
    Color ShownColor() const { return _overrideColor.value_or(_color); }

private:
    Color _color;
    std::optional<Color> _overrideColor;
    bool _opaque = false;
};

} // namespace Engine
