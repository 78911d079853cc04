#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

/// Secondary motion on top of the clips: while it is enabled, a bone trails behind its own movement and swings back.
class SpringBone : public Component
{
public:
    void Describe(Fields& fields) override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateUpdate(float seconds) override;

    /// Takes back the last frame's swing, unless a clip has posed the bone since.
    void Unswing();
    void Swing(Vec3 tipMove, float seconds);

    Handle<Object> _bone;
    Vec3 _tip{0, -0.4f, 0}; ///< The limb's far end, in the bone's frame.
    float _inertia = 0.25f; ///< The share of every move that the tip stays behind by.
    float _stiffness = 110; ///< Per second squared.
    float _damping = 7;     ///< Per second.
    float _maxAngle = 45;

    Vec3 _posedTip{0}; ///< Where the tip would have been without the spring.
    Vec3 _lag{0};
    Vec3 _lagVelocity{0};
    Quat _posed = NoRotation;
    std::optional<Quat> _swung;
};

} // namespace Engine
