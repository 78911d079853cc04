#pragma once

#include "engine/Container/Channel.h"
#include "engine/Scene/Event.h"
#include "game/Parkour/ParkourEvents.h"
#include "game/props/PlayerTrigger.h"

namespace Engine
{
class AudioSource;
class Random;
} // namespace Engine

namespace Korvane
{
class ICommandProcessor;
class IPoolLocator;
} // namespace Korvane

namespace Tamberlo
{

class PathNode;
class PresentFactory;

/// A place from which the run goes on after a fail. It activates once, when the player passes through its trigger.
class LevelCheckpoint : public PlayerTrigger
{
public:
    void Construct(Korvane::ICommandProcessor& commandProcessor, Engine::Channel<PlayerFinishedEvent>& finished,
                   Engine::Channel<CheckpointActivatedEvent>& activated, Korvane::IPoolLocator& poolLocator,
                   PresentFactory& presentFactory, Engine::Random& random);
    void Describe(Engine::Fields& fields) override;

    /// A final checkpoint finishes the part, unless `silent`.
    void ActivateCheckpoint(bool silent);
    bool IsActivated() const { return _activated; }

    /// Where the player and the bots are put.
    Engine::Handle<Engine::Object> TeleportPoint;
    Engine::Handle<Engine::Object> StartPoint;
    /// The next element begins one metre on from here.
    Engine::Handle<Engine::Object> EndPoint;
    /// Where a bot that appears here heads first.
    Engine::Handle<PathNode> BotSpawnStartPoint;
    std::vector<Engine::Handle<PathNode>> StartPathNodes;
    std::vector<Engine::Handle<PathNode>> EndPathNodes;

    /// It ends the current part.
    bool finalCheckpoint = false;
    Engine::Handle<LevelCheckpoint> nextCheckpoint;
    Engine::Handle<LevelElement> nextElement;

private:
    void OnStart() override { SpawnPresents(); }
    void OnPlayerEnter(Engine::Object& player) override;
    void SpawnPresents();

    Engine::Event<> _onActivation;
    Engine::Handle<Engine::AudioSource> _onFinishedSource;
    std::vector<Engine::Handle<Engine::Object>> _presentsPoints;

    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    Engine::Channel<PlayerFinishedEvent>* _finishedPublisher = nullptr;
    Engine::Channel<CheckpointActivatedEvent>* _activatedPublisher = nullptr;
    Korvane::IPoolLocator* _poolLocator = nullptr;
    PresentFactory* _presentFactory = nullptr;
    Engine::Random* _random = nullptr;
    bool _activated = false;
};

} // namespace Tamberlo
