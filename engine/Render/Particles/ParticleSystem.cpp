/*
 * Ties a particle cloud to the life of its object: activation may start it, late updates advance
 * it at the object's pose, and deactivation empties it.
 */
#include "engine/Render/Particles/ParticleSystem.h"

#include "engine/Assets/Assets.h"
#include "engine/Core/Fields.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Stage.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"

namespace Engine
{

void ParticleSystem::Describe(Fields& fields)
{
    fields("effect", _effect)("playOnActivate", _playOnActivate);
    // `Play` dereferences the effect unchecked, so it has to be set before the first activation.
    fields.Require("effect", static_cast<bool>(_effect), "is missing");
}

void ParticleSystem::Expose(Operations& operations)
{
    operations("Play", &ParticleSystem::Play)("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::AddTo(DrawList& list, Quat cameraRotation) const
{
    _cloud.AddSplats(cameraRotation, list.splats);
}

void ParticleSystem::OnActivate()
{
    Drawable::OnActivate();
    if (_playOnActivate)
        Play();
}

void ParticleSystem::OnDeactivate()
{
    Drawable::OnDeactivate();
    _cloud.Clear();
}

void ParticleSystem::OnLateUpdate(float seconds)
{
    // Nothing remembers whether the effect was ever played: with the flag set, a late update that
    // finds the cloud not alive switches the object off.
    if (IsAlive())
        _cloud.Advance(seconds, {GetObject().Position(), GetObject().Rotation()}, GetStage().random);
    else if (_deactivatesWhenDone)
        GetObject().SetActive(false);
}

} // namespace Engine
