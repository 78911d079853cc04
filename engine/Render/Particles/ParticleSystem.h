#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Particles/ParticleCloud.h"

namespace Engine
{

/// Plays a particle effect at its object, in game time. Deactivating it removes its particles.
class ParticleSystem final : public Drawable
{
public:
    /// Starts from the beginning. The first particles are born at the end of the frame, so it may be placed first.
    void Play() { _cloud.Play(*_effect); }
    /// No more particles are born; those there are live on.
    void Stop() { _cloud.Stop(); }
    bool IsAlive() const { return _cloud.IsAlive(); }

    /// From now on it switches its object off whenever the effect has died away.
    void DeactivateWhenDone() { _deactivatesWhenDone = true; }

    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void AddTo(DrawList& list, Quat cameraRotation) const override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateUpdate(float seconds) override;

    Asset<Effect> _effect;
    bool _playOnActivate = true;
    bool _deactivatesWhenDone = false;
    ParticleCloud _cloud;
};

} // namespace Engine
