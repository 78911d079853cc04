/*
 * Lays a checkpoint, an element and a second checkpoint in a row and joins their path nodes, then
 * spawns bots at the first one. Each piece is placed from the end point of the piece before, so
 * the order of spawning is fixed.
 */
#include "tools/Bots/TrialCourse.h"

#include "game/Bots/ParkourFollowBot.h"
#include "game/Bots/PathNode.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"

namespace Tamberlo
{
using namespace Engine;

TrialCourse::TrialCourse(const Spawner& spawner, Object& parent, const Plan& plan)
{
    const Quat rotation = parent.Rotation();
    startCheckpoint = &spawner.Spawn<LevelCheckpoint>(plan.checkpoint, {&parent, parent.Position(), rotation});

    // The offset is turned with the parent, so the course keeps its shape whichever way that
    // object faces.
    const Vec3 elementPosition = startCheckpoint->EndPoint->Position() + rotation * plan.elementOffset;
    element = &spawner.Spawn<LevelElement>(plan.element, {&parent, elementPosition, rotation});
    ConnectPoints(startCheckpoint->EndPathNodes, element->StartPathNodes, plan.maxDistanceToConnectPoints);

    const Vec3 endPosition = element->EndPoint->Position() + parent.Forward() * plan.checkpointOffset;
    endCheckpoint = &spawner.Spawn<LevelCheckpoint>(plan.checkpoint, {&parent, endPosition, rotation});
    ConnectPoints(element->EndPathNodes, endCheckpoint->StartPathNodes, plan.maxDistanceToConnectPoints);
}

ParkourFollowBot& TrialCourse::SpawnBot(const Spawner& spawner, const Asset<Template>& bot) const
{
    const Object& point = *startCheckpoint->TeleportPoint;
    // Sharing the pieces' parent lets DestroyChildren clear the bot along with them.
    auto& spawned = spawner.Spawn<ParkourFollowBot>(
        bot, {startCheckpoint->GetObject().Parent(), point.Position(), point.Rotation()});
    spawned.SpawnAtCheckpoint(*startCheckpoint);
    return spawned;
}

void DestroyChildren(Object& parent)
{
    // The loop relies on DestroyNow taking the child off the list at once.
    while (!parent.Children().empty())
        parent.Children().back()->DestroyNow();
}

} // namespace Tamberlo
