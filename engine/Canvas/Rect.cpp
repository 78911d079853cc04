/*
 * Keeps a rectangle's placements and the results of its layout, and builds the transforms that
 * lead from it to the screen. Setters change the placements and invalidate the canvas. `Size`,
 * `Center` and `ToScreen` have the root canvas lay itself out before they read results, whereas
 * `ToParent` takes them as they stand.
 */
#include "engine/Canvas/Rect.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void Rect::Describe(Fields& fields)
{
    // A size or a fit implies a centred point instead of a stretch, unless the anchor read next
    // says otherwise.
    if (fields.Has("size") || fields.Has("fit"))
        _placement.anchor = Anchor::Point(Vec2(0.5f));
    _placement.Describe(fields);

    // A variant names only what differs.
    if (fields.Has("upright"))
        _uprightPlacement = _placement;
    fields("upright", _uprightPlacement);
    if (fields.Has("short"))
        _shortPlacement = _placement;
    fields("short", _shortPlacement);
    fields("pivot", _pivot)("fit", _fit)("shrink", _shrink)("bleed", _bleeds)("free", _free);
    fields("hidesWorldCanvases", _hidesWorldCanvases);
}

const RectPlacement& Rect::GetPlacement() const
{
    const std::optional<RectPlacement>& variant = _form == Form::Upright ? _uprightPlacement : _shortPlacement;
    return _form != Form::Across && variant ? *variant : _placement;
}

template <class Change>
void Rect::ChangePlacement(Change change)
{
    // Variants are whole copies, so a change made to the base alone would not show in them.
    change(_placement);
    for (std::optional<RectPlacement>* variant : {&_uprightPlacement, &_shortPlacement})
        if (*variant)
            change(**variant);
    Invalidate();
}

void Rect::SetAnchor(const Anchor& anchor)
{
    ChangePlacement([&](RectPlacement& placement) { placement.anchor = anchor; });
}

void Rect::SetSize(Vec2 size)
{
    ChangePlacement([&](RectPlacement& placement) { placement.size = size; });
}

void Rect::Invalidate()
{
    if (_canvas)
        _canvas->Invalidate();
}

Vec2 Rect::Size()
{
    LayOut();
    return _size;
}

Vec2 Rect::Center()
{
    LayOut();
    return _center;
}

Vec2 Rect::ScreenToLocal(Vec2 screenPoint)
{
    return ToScreen().Unmap(screenPoint);
}

Area Rect::ScreenBounds()
{
    // Has to come first: it brings the layout up to date before `_size` is read.
    const Affine toScreen = ToScreen();
    return toScreen.Bounds(Area::Around(Vec2(0), _size));
}

void Rect::LayOut()
{
    if (Canvas* canvas = Canvas::RootOf(GetObject()))
        canvas->LayOut();
}

Affine Rect::ToParent() const
{
    // The object of a canvas's root is placed in the world, and the rectangle on the screen.
    if (!_parent)
        return {{_scale, 0}, {0, _scale}, _center};

    const Object& object = GetObject();
    const Vec2 scale = Vec2(object.LocalScale()) * _scale;
    Affine local{Vec2(object.LocalRotation() * Axis::Right) * scale.x,
                 Vec2(object.LocalRotation() * Axis::Up) * scale.y};
    const Vec2 pivot = (_pivot - 0.5f) * _size;
    // Keeps the pivot in place while the object turns or scales: with a size of 100 by 40, pivot
    // (0, 0) and scale 2, the centre moves by (50, 20) and the lower left corner stays.
    local.origin = _center + Vec2(object.LocalPosition()) + pivot - local.Turn(pivot);
    return local;
}

Affine Rect::ToScreen()
{
    LayOut();
    Affine toScreen;
    // Each parent is applied on the left, after everything below it.
    for (const Rect* rect = this; rect; rect = rect->_parent.Get())
        toScreen = rect->ToParent() * toScreen;
    return toScreen;
}

} // namespace Engine
