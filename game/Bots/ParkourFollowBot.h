#pragma once

#include "engine/Scene/Component.h"
#include "framework/Player/PlayerModel.h"

namespace Engine
{
class CharacterActor;
class CharacterStateController;
} // namespace Engine

namespace Tamberlo
{

class AIFollowPathBehaviour;
class LevelCheckpoint;
class PathNode;

/// A bot's life: it comes back to its last checkpoint after a fall, and is gone at the end of its path or once it is
/// far from the player.
class ParkourFollowBot final : public Engine::Component
{
public:
    void Construct(Korvane::PlayerModel& playerModel) { _playerModel = &playerModel; }
    void Describe(Engine::Fields& fields) override;

    /// Both only set it on its way; it is placed by whoever creates it.
    void SpawnAtCheckpoint(const LevelCheckpoint& checkpoint);
    void SpawnAtPathNode(PathNode& node);
    /// Needs a checkpoint node to have been reached.
    void Respawn();

    AIFollowPathBehaviour& Behaviour() const { return *_followPathBehaviour; }

    /// While set, it logs why it is destroyed, and `debugString` collects its spawns.
    bool debug = false;
    std::string debugString;

private:
    void OnCreate() override;
    void OnFixedStep(float seconds) override;
    void OnTargetPointChanged();

    void Leave(std::string_view reason);
    void Note(std::string_view happening);
    /// Fills in the frame and which bot this is.
    std::string Stamped(std::string_view line) const;

    const Korvane::PlayerModel* _playerModel = nullptr;
    Engine::Handle<Engine::CharacterStateController> _controller;
    Engine::Handle<Engine::CharacterActor> _actor;
    Engine::Handle<AIFollowPathBehaviour> _followPathBehaviour;
    /// Metres below its checkpoint node.
    float _heightToRespawn = 0;
    float _maxPlayerDistance = 0;
    /// None where there is no player.
    Engine::Handle<Engine::Object> _playerTransform;
};

} // namespace Tamberlo
