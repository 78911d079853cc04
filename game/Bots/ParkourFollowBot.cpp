/*
 * Runs one bot from its spawn to its removal, while `_followPathBehaviour` holds its target and
 * its last checkpoint node. The fixed step first checks the distance to the player, which can
 * destroy the bot, and then how far it has fallen, which can send it back. A change that leaves it
 * without a target destroys it too.
 */
#include "game/Bots/ParkourFollowBot.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/World.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Level/LevelCheckpoint.h"

namespace Tamberlo
{
using namespace Engine;

void ParkourFollowBot::Describe(Fields& fields)
{
    fields.Required("controller", _controller)
        .Required("actor", _actor)
        .Required("followPathBehaviour", _followPathBehaviour);
    fields.Required("heightToRespawn", _heightToRespawn).Required("maxPlayerDistance", _maxPlayerDistance);
    fields("debug", debug);
}

void ParkourFollowBot::SpawnAtCheckpoint(const LevelCheckpoint& checkpoint)
{
    Note("[{0}][{1}] Spawned at checkpoint");
    _followPathBehaviour->SetTargetPoint(checkpoint.BotSpawnStartPoint.Get());
}

void ParkourFollowBot::SpawnAtPathNode(PathNode& node)
{
    Note("[{0}][{1}] Spawned at node");
    _followPathBehaviour->SetTargetPoint(&node);
}

void ParkourFollowBot::Respawn()
{
    // Must not be null here; OnFixedStep tests for that before it calls. The teleport and the new
    // target both use this one node.
    PathNode& node = *_followPathBehaviour->Checkpoint();
    _actor->Teleport(node.Position());
    _followPathBehaviour->ForgetOrders();
    SpawnAtPathNode(node);
}

void ParkourFollowBot::OnCreate()
{
    Listen(_followPathBehaviour->OnTargetPointChanged, [this] { OnTargetPointChanged(); });
    _playerTransform = _playerModel->Transform.Value();
    _controller->EnterInitialState();
}

void ParkourFollowBot::OnFixedStep(float)
{
    const Vec3 position = _actor->Position();
    // Straight-line distance, so height counts too. Returning here keeps a bot that is being
    // destroyed from also being respawned.
    if (_playerTransform && glm::distance(position, _playerTransform->Position()) >= _maxPlayerDistance)
        return Leave("[{0}][{1}] Destroyed by player distance");

    const PathNode* checkpoint = _followPathBehaviour->Checkpoint();
    // With the node at y = 10 and a limit of 4, the bot goes back at y = 6 or lower. Until it has
    // a checkpoint, no fall sends it back.
    if (checkpoint && checkpoint->Position().y - position.y >= _heightToRespawn)
    {
        Note("[{0}][{1}] Respawned by height");
        Respawn();
    }
}

void ParkourFollowBot::OnTargetPointChanged()
{
    if (!_followPathBehaviour->TargetPoint())
        Leave("[{0}][{1}] Destroyed by null node on target changed");
}

void ParkourFollowBot::Leave(std::string_view reason)
{
    if (debug)
        GetWorld().GetLog().Info(Stamped(reason));
    GetObject().Destroy();
}

void ParkourFollowBot::Note(std::string_view happening)
{
    if (debug)
        debugString += Stamped(happening) + '\n';
}

std::string ParkourFollowBot::Stamped(std::string_view line) const
{
    // `{0}` becomes the frame and `{1}` the object's address. The text is parsed at run time, so a
    // malformed one throws instead of failing to compile.
    return fmt::format(fmt::runtime(line), GetWorld().GetTime().frame, fmt::ptr(&GetObject()));
}

} // namespace Tamberlo
