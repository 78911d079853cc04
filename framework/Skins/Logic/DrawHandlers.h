/*
 * Declares the handlers that answer the two draw commands. Each reads the registry and takes its
 * chance from a shared random source, then hands the skin to the command's callback. Only the
 * priced draw needs preparing, by Build; the rent draw reads the registry's weights anew each
 * time.
 */
#pragma once

#include "engine/Core/Random.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Commands/DrawCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{

class GenerateParkourMeshSkinHandler final : public CommandHandler<GenerateParkourLockedMeshSkinCommand>
{
public:
    GenerateParkourMeshSkinHandler(ICommandProcessor& commandProcessor, ISkinsRegistry& skinsRegistry,
                                   Engine::Random& random)
        : CommandHandler(commandProcessor), _skinsRegistry(skinsRegistry), _random(random)
    {
    }

    /// Once, after the registry is built.
    void Build();
    // False, with no callback, when every priced skin of the rarity is owned, and also before
    // Build has filled the lists.
    bool Handle(const GenerateParkourLockedMeshSkinCommand& command) override;

private:
    // Held by reference, so the registry and the random source must outlive the handler.
    ISkinsRegistry& _skinsRegistry;
    Engine::Random& _random;
    // Priced skins other than gliders, owned ones included, since Handle filters those out. Build
    // appends without clearing, so a second call would list each skin twice.
    OrderedMap<Rarity, ISkinsRegistry::Skins> _raritySkinsMap;
};

class GenerateRandomSkinForRentHandler final : public CommandHandler<GenerateRandomSkinForRentCommand>
{
public:
    GenerateRandomSkinForRentHandler(ICommandProcessor& commandProcessor, ISkinsRegistry& skinsRegistry,
                                     Engine::Random& random)
        : CommandHandler(commandProcessor), _skinsRegistry(skinsRegistry), _random(random)
    {
    }

    bool Handle(const GenerateRandomSkinForRentCommand& command) override;

private:
    ISkinsRegistry& _skinsRegistry;
    Engine::Random& _random;
};

} // namespace Korvane
