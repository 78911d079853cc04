/*
 * Gives the player and the level manager a factory each, which hides the template path; each call
 * to Get spawns a new object.
 */
#pragma once

#include "game/Level/LevelManager.h"
#include "game/Player/ParkourPlayer.h"

namespace Tamberlo
{

class ParkourPlayerFactory
{
public:
    explicit ParkourPlayerFactory(const Engine::Spawner& container) : _container(container) {}

    ParkourPlayer& Get() const { return _container.Spawn<ParkourPlayer>("Player/Parkour Player"); }

private:
    // Held by value, so the Spawner passed in need not outlive the factory.
    Engine::Spawner _container;
};

class ParkourLevelManagerFactory
{
public:
    explicit ParkourLevelManagerFactory(const Engine::Spawner& container) : _container(container) {}

    /// The player must exist by the end of the frame.
    LevelManager& Get() const { return _container.Spawn<LevelManager>("Parkour/Level Manager"); }

private:
    Engine::Spawner _container;
};

} // namespace Tamberlo
