#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Reactive/ReactiveVariable.h"
#include "framework/Skins/Applicators/ISkinApplicator.h"

#include <queue>

namespace Korvane
{

/// What the skin features share while the game runs. None of it is saved.
struct SkinsModel
{
    /// Skins that wait for the received-skin screen; changed in place.
    ReactiveVariable<std::queue<Skin*>> UnlockedSkinsQueue;
    /// While set, a received skin only joins the queue; its screen opens once it is cleared. A prize wheel sets it
    /// while it turns, so that the screen does not give away what the wheel is about to stop on.
    ReactiveVariable<bool> ReceivedSkinsHeld;
    ReactiveVariable<Engine::Handle<ISkinApplicator>> PlayerMeshSkinApplicator;
    ReactiveVariable<Engine::Handle<ISkinApplicator>> PlayerPreviewMeshSkinApplicator;
};

} // namespace Korvane
