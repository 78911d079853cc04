#pragma once

#include "engine/Canvas/Layout/RectPlacement.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/Fields.h"

namespace Engine
{

/// Cuts its object's children to its rectangle, for the eye and the pointer. The cut does not turn with the object.
class Mask final : public Widget
{
public:
    void Describe(Fields& fields) override { fields("radius", _radius)("inset", _inset); }

    float Radius() const { return _radius; }
    Area Window(const Area& area) const { return {area.min + _inset.min, area.max - _inset.max}; }

private:
    float _radius = 0;
    Insets _inset;
};

} // namespace Engine
