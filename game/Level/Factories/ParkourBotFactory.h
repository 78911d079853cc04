/*
 * Spawns a bot from a template at a given pose and sends a skin command for it before the caller
 * gets it.
 */
#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/Template.h"
#include "framework/Commands/ICommandProcessor.h"
#include "game/Bots/ApplyRandomParkourSkinsCommand.h"
#include "game/Bots/ParkourFollowBot.h"

namespace Tamberlo
{

class ParkourBotFactory
{
public:
    ParkourBotFactory(const Engine::Spawner& container, Korvane::ICommandProcessor& commandProcessor)
        : _container(container), _commandProcessor(commandProcessor)
    {
    }

    ParkourFollowBot& Get(const Engine::Asset<Engine::Template>& source, Engine::Vec3 position,
                          Engine::Quat rotation) const
    {
        auto& bot = _container.Spawn<ParkourFollowBot>(source, {.position = position, .rotation = rotation});
        // The applicator is looked up on the new bot's own object, so the command can only follow
        // the spawn.
        _commandProcessor.Process(ApplyRandomParkourSkinsCommand{bot.GetObject().Get<Korvane::ISkinApplicator>()});
        return bot;
    }

private:
    Engine::Spawner _container;
    // Held by reference, so the processor must outlive the factory.
    Korvane::ICommandProcessor& _commandProcessor;
};

} // namespace Tamberlo
