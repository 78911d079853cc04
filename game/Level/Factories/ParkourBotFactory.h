#pragma once

#include "game/Bots/ParkourFollowBot.h"

namespace Tamberlo
{

class ParkourBotFactory
{
public:
    explicit ParkourBotFactory(const Engine::Spawner& container) : _container(container) {}

    ParkourFollowBot& Get(const Engine::Asset<Engine::Template>& source, Engine::Vec3 position, Engine::Quat rotation) const
    {
        return _container.Spawn<ParkourFollowBot>(source, {.position = position, .rotation = rotation});
    }

private:
    Engine::Spawner _container;
};

} // namespace Tamberlo
