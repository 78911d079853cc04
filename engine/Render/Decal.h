#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Render/Splat.h"

namespace Engine
{

/// An unlit shape lying in its object's xz plane; unless told otherwise, the soft spot of a shadow.
class Decal final : public Drawable
{
public:
    void Describe(Fields& fields) override;
    void AddTo(DrawList& list, Quat cameraRotation) const override;
    /// At its object's scale of one.
    float Radius() const { return _radius; }

private:
    SplatShape _shape = SplatShape::Blob;
    float _radius = 0.55f;
    Color _color{0.05f, 0.1f, 0.3f, 0.33f};
};

} // namespace Engine
