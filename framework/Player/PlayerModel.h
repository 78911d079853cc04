#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Object.h"
#include "framework/Reactive/ReactiveVariable.h"

namespace Korvane
{

/// What the whole game may know of the player's character.
struct PlayerModel
{
    /// These two need a player.
    Engine::Vec3 Position() const { return Transform.Value()->Position(); }
    Engine::Quat Rotation() const { return Transform.Value()->Rotation(); }

    /// Empty while there is no player.
    ReactiveVariable<Engine::Handle<Engine::Object>> Transform;
    bool IsCameraLocked = false;
};

} // namespace Korvane
