#pragma once

#include "engine/Scene/Handle.h"

// The messages of the run. Their channels belong to the parkour scene's scope.
namespace Tamberlo
{

class LevelCheckpoint;
class LevelElement;

/// The player reached a checkpoint that does not end the part.
struct CheckpointActivatedEvent
{
    Engine::Handle<LevelCheckpoint> Checkpoint;
};

/// The player stands before this element.
struct LevelElementActivatedEvent
{
    Engine::Handle<LevelElement> Element;
};

struct LevelElementSkippedEvent
{
    Engine::Handle<LevelElement> Element;
};

// clang-format off
struct PlayerTeleportToCheckpointRequest {};
struct SkipCheckpointRequest {};
/// At the end of a fail: after the glide, if there is one.
struct PlayerFailedEvent {};
struct PlayerFinishedEvent {};
struct ReturnOnHubEvent {};
/// The player left the hub for the course.
struct ParkourStartedEvent {};

struct SpawnCoinMiniGameEvent {};
struct GliderMiniGameStartedEvent {};
struct GliderMiniGameEndedEvent {};

struct GiftCollectedEvent {};
struct DeleteCollectableCurrencyEvent {};

struct ShowroomMainGiftCollectedEvent {};
struct ShowroomFanTriggeredEvent {};
struct ShowroomJumpPadTriggeredEvent {};

/// This one travels in the root scope, which injects the cut-scene's screen.
struct CutsceneSkippedEvent {};
// clang-format on

} // namespace Tamberlo
