/*
 * Restores the player's outfit from the save at start, and writes it back before each save. Two
 * lists of skin ids are kept, the worn skins and the last chosen ones, and the registry turns the
 * ids back into skins. Whether the worn list can be read decides the path: either both lists are
 * restored, or the defaults are put on and unlocked.
 */
#include "framework/Skins/Applicators/PlayerMeshSkinApplicator.h"

#include "framework/Commands/ICommandProcessor.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{
using namespace Engine;

namespace
{
constexpr const char* AppliedKey = "PLAYER_APPLIED_SKINS";
constexpr const char* LastAppliedKey = "PLAYER_LAST_APPLIED_SKINS";

// Empty slots are left out. With nothing worn the result is still a list, so Load restores a bare
// outfit and does not give the defaults again.
std::string IdsOf(const Outfit& outfit)
{
    Json::Array ids;
    for (const auto& [slot, skin] : outfit)
        if (skin)
            ids.emplace_back(skin->ID);
    return Json(std::move(ids)).Dump();
}

std::optional<std::vector<std::string>> ParseIds(const std::string& text)
{
    try
    {
        if (const Json list = Json::Parse(text); list.IsArray())
            return FromJson<std::vector<std::string>>(list, {});
    }
    catch (const std::runtime_error&)
    {
        // Damaged, and so as good as never saved.
    }
    return std::nullopt;
}
} // namespace

void PlayerMeshSkinApplicator::Construct(SkinsModel& skinsModel, ISkinsRegistry& skinsRegistry,
                                         ISavingService& savingService, ICommandProcessor& commandProcessor)
{
    _skinsRegistry = &skinsRegistry;
    _savingService = &savingService;
    _commandProcessor = &commandProcessor;

    // Comes first, since it fills the slot list that GiveDefaults walks and clears both outfits,
    // which would wipe whatever Load had restored.
    MeshSkinApplicator::Construct();
    skinsModel.PlayerMeshSkinApplicator.Set(this);
    Listen(savingService.OnBeforeSave(), [this] { Save(); });
    Load();
    // Comes after Load, which puts the worn skins on without looking at Unlocked, so a skin that
    // was only rented when it was saved is back on by now.
    commandProcessor.Process(RemoveLockedSkinsCommand{this});
}

void PlayerMeshSkinApplicator::Load()
{
    const auto worn = ReadSkins(AppliedKey);
    if (!worn)
        return GiveDefaults();
    for (Skin* skin : *worn)
        ApplySkin(skin);
    for (Skin* skin : ReadSkins(LastAppliedKey).value_or(std::vector<Skin*>()))
        if (skin->Unlocked)
            LastAppliedSkins()[skin->Slot] = skin;
}

void PlayerMeshSkinApplicator::GiveDefaults()
{
    for (const SkinSlot slot : AvailableTypes())
        if (Skin* skin = _skinsRegistry->TypeDefaultSkinMap().Get(slot))
        {
            ApplySkin(skin);
            LastAppliedSkins()[slot] = skin;
            _commandProcessor->Process(UnlockSkinCommand{skin->ID, false, "default_skin"});
        }
}

void PlayerMeshSkinApplicator::Save()
{
    _savingService->SetString(AppliedKey, IdsOf(SkinsMap()));
    _savingService->SetString(LastAppliedKey, IdsOf(LastAppliedSkins()));
}

std::optional<std::vector<Skin*>> PlayerMeshSkinApplicator::ReadSkins(const std::string& key) const
{
    const SavedString text = _savingService->TryGetString(key).value_or(std::nullopt);
    const auto ids = text ? ParseIds(*text) : std::nullopt;
    if (!ids)
        return std::nullopt;

    std::vector<Skin*> skins;
    // An id that the registry does not know is dropped, and the rest of the list still counts.
    for (const std::string& id : *ids)
        if (Skin* skin = _skinsRegistry->IdSkinMap().Get(id))
            skins.push_back(skin);
    return skins;
}

} // namespace Korvane
