#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "game/Level/Factories/LevelFactories.h"

namespace Engine
{
class Random;
}

namespace Korvane
{
class IConfigurationProvider;
}

namespace Tamberlo
{

class ParkourLevelModel;
struct ParkourConfiguration;

enum class LevelDirection
{
    FORWARD,
    RIGHT,
    LEFT,
    BACK
};

/// Lays the course out, a part at a time: from a hub, level elements with a little checkpoint between each two, to a
/// finish. It only ever leads forward or to one side, so it never meets itself.
class CourseBuilder final : public Engine::Component
{
public:
    void Construct(LevelElementFactory& elementFactory, LevelCheckpointFactory& checkpointFactory,
                   BigCheckpointFactory& bigCheckpointFactory, CollectableCurrencyFactory& collectableCurrencyFactory,
                   ParkourLevelModel& levelModel, Korvane::IConfigurationProvider& configurationProvider,
                   Engine::Random& random);
    void Describe(Engine::Fields& fields) override;

    /// The first hub, at the world's origin.
    BigCheckpoint& SpawnStartCheckpoint();
    /// Builds on from the last big checkpoint. With `firstTime`, the elements that teach the game come first.
    void GenerateNextLevelPart(bool firstTime);
    /// Leaves only the last big checkpoint.
    void DestroyOldLevelPart();

    /// From the hub to the finish.
    const std::vector<Engine::Handle<LevelCheckpoint>>& Checkpoints() const { return _currentCheckpointList; }

private:
    Engine::Asset<Engine::Template> PickElement(bool firstTime);
    LevelElement& GenerateNextLevelElement(const Engine::Asset<Engine::Template>& source);
    LevelCheckpoint& GenerateNextCheckPoint(const LevelElement& element);
    BigCheckpoint& SpawnBigCheckpoint(const LevelElement& element);
    Engine::Quat Turn();
    void Link(LevelElement& element, LevelCheckpoint& checkpoint);

    float _bigCheckpointOffset = 0; ///< Metres from the last element's end to the middle of the finish.
    Engine::Asset<Engine::Template> _collectableCurrencyTemplate;
    Engine::Asset<Engine::Template> _checkpointTemplate;
    Engine::Asset<Engine::Template> _bigCheckpointTemplate;

    const LevelElementFactory* _elementFactory = nullptr;
    const LevelCheckpointFactory* _checkpointFactory = nullptr;
    const BigCheckpointFactory* _bigCheckpointFactory = nullptr;
    const CollectableCurrencyFactory* _collectableCurrencyFactory = nullptr;
    ParkourLevelModel* _levelModel = nullptr;
    const ParkourConfiguration* _parkourConfiguration = nullptr;
    Engine::Random* _random = nullptr;

    std::vector<Engine::Handle<LevelCheckpoint>> _currentCheckpointList;
    std::vector<Engine::Handle<LevelElement>> _currentElementList;
    /// The available elements that this part has not had yet.
    std::vector<Engine::Asset<Engine::Template>> _unused;
    std::size_t _firstTimeElementIndex = 0;
    LevelDirection _direction = LevelDirection::FORWARD;
};

} // namespace Tamberlo
