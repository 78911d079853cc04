#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"

namespace Engine
{

class Physics;

/// Lays its object on whatever is straight below the object's parent: the mark by which a player aims a landing.
/// The object's own look is the shadow. It shrinks with height, to nothing over a void, and draws in from an edge.
class BlobShadow : public Component
{
public:
    void Construct(Physics& physics) { _physics = &physics; }
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate(float seconds) override;
    /// How much of the look's radius lies on the ground all round its middle.
    float ShareOnGround(Vec3 middle, Quat lying, float radius) const;

    Physics* _physics = nullptr;
    float _reach = 30;
    float _lift = 0.02f;     ///< Off the surface, so that the two never flicker.
    float _farHeight = 4;    ///< From which it shrinks no further,
    float _farScale = 0.65f; ///< and its size there.
};

} // namespace Engine
