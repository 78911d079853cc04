#pragma once

#include "engine/Scene/Handle.h"
#include "engine/Scene/Spawner.h"

namespace Tamberlo
{

class LevelCheckpoint;
class LevelElement;
class ParkourFollowBot;

/// One element between two checkpoints, with the bots' path joined across both seams.
struct TrialCourse
{
    struct Plan
    {
        Engine::Asset<Engine::Template> checkpoint;
        Engine::Asset<Engine::Template> element;
        /// From the first checkpoint's end to the element's origin, in that checkpoint's frame.
        Engine::Vec3 elementOffset{0};
        /// Metres from the element's end to the second checkpoint.
        float checkpointOffset = 0;
        float maxDistanceToConnectPoints = 0;
    };

    /// Builds it under `parent`, starting at that object's pose.
    TrialCourse(const Engine::Spawner& spawner, Engine::Object& parent, const Plan& plan);

    /// A new bot beside the pieces, on its way from the first checkpoint.
    ParkourFollowBot& SpawnBot(const Engine::Spawner& spawner, const Engine::Asset<Engine::Template>& bot) const;

    Engine::Handle<LevelCheckpoint> startCheckpoint;
    Engine::Handle<LevelElement> element;
    Engine::Handle<LevelCheckpoint> endCheckpoint;
};

/// Destroys them at once, the last first.
void DestroyChildren(Engine::Object& parent);

} // namespace Tamberlo
