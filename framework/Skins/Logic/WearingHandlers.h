/*
 * Declares one handler for each command that changes an outfit. Four work directly on the
 * applicator given in the command, two stand in front of them for the player, and the last puts on
 * the configured defaults. Those last three send further commands, so the handlers for applying a
 * skin and for removing locked ones must be reachable through the same processor.
 */
#pragma once

#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Commands/WearingCommands.h"

namespace Korvane
{

class IConfigurationProvider;
class ISkinsRegistry;
struct SkinsModel;

// Throws on a null skin but does not refuse a locked one, so whether a trial is allowed is up to
// the caller.
class ApplySkinHandler final : public CommandHandler<ApplySkinCommand>
{
public:
    explicit ApplySkinHandler(ICommandProcessor& commandProcessor) : CommandHandler(commandProcessor) {}

    bool Handle(const ApplySkinCommand& command) override;
};

// Passes on the result of the Dresser, where the other direct handlers return true once they
// finish.
class RemoveSkinHandler final : public CommandHandler<RemoveSkinCommand>
{
public:
    explicit RemoveSkinHandler(ICommandProcessor& commandProcessor) : CommandHandler(commandProcessor) {}

    bool Handle(const RemoveSkinCommand& command) override;
};

// Judges by Unlocked alone, so a locked skin comes off even while it is rented.
class RemoveLockedSkinsHandler final : public CommandHandler<RemoveLockedSkinsCommand>
{
public:
    explicit RemoveLockedSkinsHandler(ICommandProcessor& commandProcessor) : CommandHandler(commandProcessor) {}

    bool Handle(const RemoveLockedSkinsCommand& command) override;
};

class SyncSkinApplicatorsHandler final : public CommandHandler<SyncSkinApplicatorsCommand>
{
public:
    explicit SyncSkinApplicatorsHandler(ICommandProcessor& commandProcessor) : CommandHandler(commandProcessor) {}

    bool Handle(const SyncSkinApplicatorsCommand& command) override;
};

class ApplySkinToPlayerHandler final : public CommandHandler<ApplySkinToPlayerCommand>
{
public:
    ApplySkinToPlayerHandler(ICommandProcessor& commandProcessor, SkinsModel& skinsModel)
        : CommandHandler(commandProcessor), _skinsModel(skinsModel)
    {
    }

    bool Handle(const ApplySkinToPlayerCommand& command) override;

private:
    // The applicator is read from the model at each call and not kept, so a replaced player is
    // picked up.
    SkinsModel& _skinsModel;
};

class RemovePlayerLockedSkinsHandler final : public CommandHandler<RemovePlayerLockedSkinsCommand>
{
public:
    RemovePlayerLockedSkinsHandler(ICommandProcessor& commandProcessor, SkinsModel& skinsModel)
        : CommandHandler(commandProcessor), _skinsModel(skinsModel)
    {
    }

    bool Handle(const RemovePlayerLockedSkinsCommand&) override;

private:
    SkinsModel& _skinsModel;
};

class ApplyDefaultSkinsHandler final : public CommandHandler<ApplyDefaultSkinsCommand>
{
public:
    ApplyDefaultSkinsHandler(ICommandProcessor& commandProcessor, IConfigurationProvider& configurationProvider,
                             ISkinsRegistry& skinsRegistry)
        : CommandHandler(commandProcessor), _configurationProvider(configurationProvider), _skinsRegistry(skinsRegistry)
    {
    }

    /// Once, after the registry is built.
    void Init();
    bool Handle(const ApplyDefaultSkinsCommand& command) override;

private:
    IConfigurationProvider& _configurationProvider;
    ISkinsRegistry& _skinsRegistry;
    // Empty until Init, which appends without clearing; a second Init would apply the defaults
    // twice.
    std::vector<Skin*> _defaultSkins;
};

} // namespace Korvane
