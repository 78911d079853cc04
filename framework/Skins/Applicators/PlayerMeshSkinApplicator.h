#pragma once

#include "framework/Skins/Applicators/MeshSkinApplicator.h"

namespace Korvane
{

class ICommandProcessor;
class ISavingService;
class ISkinsRegistry;
struct SkinsModel;

/// Keeps the player's outfit between launches, and gives a new player the default one.
class PlayerMeshSkinApplicator final : public MeshSkinApplicator
{
public:
    void Construct(SkinsModel& skinsModel, ISkinsRegistry& skinsRegistry, ISavingService& savingService,
                   ICommandProcessor& commandProcessor);

private:
    void Load();
    void GiveDefaults();
    void Save();
    /// None when the list was never saved, or cannot be read.
    std::optional<std::vector<Skin*>> ReadSkins(const std::string& key) const;

    ISkinsRegistry* _skinsRegistry = nullptr;
    ISavingService* _savingService = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
};

} // namespace Korvane
