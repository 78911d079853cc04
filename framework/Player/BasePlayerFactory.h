#pragma once

#include "engine/Scene/Spawner.h"
#include "framework/Player/Player.h"

namespace Korvane
{

/// Makes a player that only moves: it cannot fail, and needs no course.
class BasePlayerFactory
{
public:
    explicit BasePlayerFactory(const Engine::Spawner& container) : _container(container) {}

    Player& Get() const { return _container.Spawn<Player>("Player/Base Player"); }

private:
    Engine::Spawner _container;
};

} // namespace Korvane
