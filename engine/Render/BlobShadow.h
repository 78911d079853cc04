#pragma once

#include "engine/Render/Drawable.h"

namespace Engine
{

/// A soft spot on the ground straight below its object, by which a player aims a landing.
class BlobShadow final : public Drawable
{
public:
    void Describe(Fields& fields) override;
    void AddTo(DrawList& list, Quat cameraRotation) const override;

private:
    float _radius = 0.55f;
    /// The greatest height, at which the spot has shrunk to half.
    float _reach = 14;
    Color _color{0.17f, 0.13f, 0.32f, 0.38f};
};

} // namespace Engine
