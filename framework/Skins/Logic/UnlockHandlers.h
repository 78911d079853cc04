/*
 * Declares the two ways to unlock a skin. The random one has no saving, screen or event of its
 * own: it chooses a skin and sends an UnlockSkinCommand, so the effects of an unlock stay in one
 * handler. Both keep references to what they are given, which must outlive them.
 */
#pragma once

#include "engine/Container/Channel.h"
#include "engine/Core/Random.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Data/Skin.h"

namespace Korvane
{

class IAnalyticService;
class ISavingService;
class ISkinsRegistry;
class IUIService;
struct SkinsModel;

// Throws for an ID that the registry does not hold, so the registry has to be built before the
// first unlock.
class UnlockSkinHandler final : public CommandHandler<UnlockSkinCommand>
{
public:
    UnlockSkinHandler(ICommandProcessor& commandProcessor, IUIService& uiService, SkinsModel& skinsModel,
                      IAnalyticService& analyticService, ISavingService& savingService, ISkinsRegistry& skinsRegistry,
                      Engine::Channel<SkinUnlockedEvent>& unlocked)
        : CommandHandler(commandProcessor),
          _uiService(uiService),
          _skinsModel(skinsModel),
          _analyticService(analyticService),
          _savingService(savingService),
          _skinsRegistry(skinsRegistry),
          _unlocked(unlocked)
    {
    }

    /// False for a skin that is owned already.
    bool Handle(const UnlockSkinCommand& command) override;

private:
    IUIService& _uiService;
    SkinsModel& _skinsModel;
    IAnalyticService& _analyticService;
    ISavingService& _savingService;
    ISkinsRegistry& _skinsRegistry;
    Engine::Channel<SkinUnlockedEvent>& _unlocked;
};

class UnlockRandomSkinHandler final : public CommandHandler<UnlockRandomSkinCommand>
{
public:
    UnlockRandomSkinHandler(ICommandProcessor& commandProcessor, ISkinsRegistry& skinsRegistry, Engine::Random& random)
        : CommandHandler(commandProcessor), _skinsRegistry(skinsRegistry), _random(random)
    {
    }

    // Throws if the catalogue has no skin of the rarity, but returns false if it has some and they
    // are all unlocked. With 3 skins, 2 of them unlocked, the third is the sure pick.
    bool Handle(const UnlockRandomSkinCommand& command) override;

private:
    ISkinsRegistry& _skinsRegistry;
    Engine::Random& _random;
};

} // namespace Korvane
