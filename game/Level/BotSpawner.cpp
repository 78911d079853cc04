/*
 * Turns a call to SpawnBot into a delayed attempt to create a bot, which goes ahead only if the
 * checkpoint still exists and the live bots are fewer than the configured maximum.
 */
#include "game/Level/BotSpawner.h"

#include "game/Level/Factories/ParkourBotFactory.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Parkour/ParkourConfiguration.h"

namespace Tamberlo
{
using namespace Engine;

void BotSpawner::Construct(ParkourBotFactory& botFactory, Korvane::IConfigurationProvider& configurationProvider)
{
    _botFactory = &botFactory;
    _parkourConfiguration = &configurationProvider.Get<ParkourConfiguration>();
}

void BotSpawner::SpawnBot(const LevelCheckpoint& checkpoint)
{
    _botSpawnCheckpoint = &checkpoint;
    // The callback carries no checkpoint but reads `_botSpawnCheckpoint` when it runs, so a later
    // call also redirects a bot that is still pending.
    Schedule(static_cast<float>(_parkourConfiguration->botSpawnDelay), [this] { SpawnBotDelayed(); });
}

void BotSpawner::DestroyBots()
{
    // The member is emptied before the old list is walked. Bots that are already gone show up as
    // empty handles.
    for (const Handle<ParkourFollowBot>& bot : std::exchange(_followBots, {}))
        if (bot)
            bot->GetObject().Destroy();
}

void BotSpawner::SpawnBotDelayed()
{
    // Bots can destroy themselves, so dead handles go before the count: with a maximum of 3, two
    // live bots and one empty handle leave room for another.
    std::erase_if(_followBots, [](const Handle<ParkourFollowBot>& bot) { return !bot; });
    // The part may have been finished, and its checkpoints removed, during the delay.
    if (!_botSpawnCheckpoint || std::ssize(_followBots) >= _parkourConfiguration->maxFollowBots)
        return;

    const Object& point = *_botSpawnCheckpoint->TeleportPoint;
    ParkourFollowBot& bot = _botFactory->Get(_botTemplate, point.Position(), point.Rotation());
    bot.SpawnAtCheckpoint(*_botSpawnCheckpoint);
    _followBots.emplace_back(&bot);
}

} // namespace Tamberlo
