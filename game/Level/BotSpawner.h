#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace Korvane
{
class IConfigurationProvider;
}

namespace Tamberlo
{

class LevelCheckpoint;
class ParkourBotFactory;
class ParkourFollowBot;
struct ParkourConfiguration;

/// Sends bots after the player from the checkpoints that they pass, and keeps their number within bounds.
class BotSpawner final : public Engine::Component
{
public:
    void Construct(ParkourBotFactory& botFactory, Korvane::IConfigurationProvider& configurationProvider);
    void Describe(Engine::Fields& fields) override { fields.Required("botTemplate", _botTemplate); }

    /// The bot appears after a delay, at whichever checkpoint was named last by then.
    void SpawnBot(const LevelCheckpoint& checkpoint);
    void DestroyBots();

private:
    void SpawnBotDelayed();

    const ParkourBotFactory* _botFactory = nullptr;
    const ParkourConfiguration* _parkourConfiguration = nullptr;
    Engine::Asset<Engine::Template> _botTemplate;
    Engine::Handle<const LevelCheckpoint> _botSpawnCheckpoint;
    std::vector<Engine::Handle<ParkourFollowBot>> _followBots;
};

} // namespace Tamberlo
