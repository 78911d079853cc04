#pragma once

#include "engine/Canvas/Layout/RectPlacement.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/EnumName.h"
#include "engine/Scene/Handle.h"

#include <optional>

namespace Engine
{

class Canvas;

/// An object's rectangle on its canvas, in canvas units with y up. Its local points are measured from its centre.
/// The object's own local position, scale and z rotation are applied on top of the layout, so tweens and clips
/// animate a widget like anything else.
class Rect final : public Widget
{
public:
    /// Which sides take their length from the object's text or layout.
    enum class Fit
    {
        None,
        Width,
        Height,
        Both
    };

    void Describe(Fields& fields) override;

    /// The placement in force: that of the canvas's form, if it has one.
    const RectPlacement& GetPlacement() const;
    void SetAnchor(const Anchor& anchor);
    void SetSize(Vec2 size);

    bool Fits(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
    /// Has the canvas laid out anew before it is next used.
    void Invalidate();

    /// These four lay the canvas out first if it has changed. An inactive rectangle stays as it was last laid out.
    Vec2 Size();
    /// Where the layout put its centre, from that of its parent.
    Vec2 Center();
    /// Screen points are pixels from the window's bottom left corner.
    Vec2 ScreenToLocal(Vec2 screenPoint);
    /// The smallest area of the screen that holds it.
    Area ScreenBounds();
    /// From its local points to the screen's, flourish aside.
    Affine ToScreen();
    /// Whether a layout of its parent leaves it where its own placement puts it.
    bool IsFree() const { return _free; }

    /// Whether canvases in the world fade away where they would show behind it on the screen, so that no half sign
    /// peeps out beside a button.
    bool HidesWorldCanvases() const { return _hidesWorldCanvases; }

    /// A movement that is drawn and nothing more, such as a button's sinking: it moves no hit area.
    Affine flourish;

private:
    friend class CanvasTree;
    friend class Arranger;

    template <class Change>
    void ChangePlacement(Change change);
    void LayOut();
    Affine ToParent() const;

    RectPlacement _placement;
    std::optional<RectPlacement> _uprightPlacement;
    std::optional<RectPlacement> _shortPlacement;
    /// What it turns and scales about, in shares of its size.
    Vec2 _pivot{0.5f};
    Fit _fit = Fit::None;
    /// Scales it down until it fits its parent with this much to spare on each side.
    std::optional<Vec2> _shrink;
    /// Covers the whole screen, notches included.
    bool _bleeds = false;
    /// Keeps its own placement under a parent that has a layout.
    bool _free = false;
    bool _hidesWorldCanvases = false;

    Handle<Canvas> _canvas;
    Handle<Rect> _parent;
    Form _form = Form::Across;
    Vec2 _center{0};
    Vec2 _size{0};
    float _scale = 1;
};

constexpr auto EnumNames(Rect::Fit)
{
    using Fit = Rect::Fit;
    return std::to_array<EnumName<Fit>>(
        {{Fit::None, "none"}, {Fit::Width, "width"}, {Fit::Height, "height"}, {Fit::Both, "both"}});
}

} // namespace Engine
