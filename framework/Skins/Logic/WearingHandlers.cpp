/*
 * Carries out the changes to what an applicator wears. SkinsMap tells what is worn now, while
 * LastAppliedSkins records choices and is updated only on some paths. The player's handlers find
 * the applicator in the skins model and send the general command on.
 */
#include "framework/Skins/Logic/WearingHandlers.h"

#include "framework/Skins/Data/SkinsConfiguration.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/Dresser.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{

bool ApplySkinHandler::Handle(const ApplySkinCommand& command)
{
    if (!command.Skin)
        throw std::invalid_argument("there is no skin to apply");
    Dresser(*command.SkinApplicator).PutOn(*command.Skin);
    // A locked skin that is tried on is worn but not recorded, even if the caller asks for the
    // update.
    if (command.UpdateAppliedMap && command.Skin->Unlocked)
        command.SkinApplicator->LastAppliedSkins()[command.Skin->Slot] = command.Skin;
    return true;
}

bool RemoveSkinHandler::Handle(const RemoveSkinCommand& command)
{
    return Dresser(*command.SkinApplicator).TakeOff(command.SkinType);
}

bool RemoveLockedSkinsHandler::Handle(const RemoveLockedSkinsCommand& command)
{
    ISkinApplicator& applicator = *command.Applicator;
    // The loop runs over a copy, as Revert may change the map meanwhile. The live map is asked
    // again because reverting one slot may already have changed another.
    for (const auto& [slot, skin] : Outfit(applicator.SkinsMap()))
        if (skin && !skin->Unlocked && applicator.SkinsMap().Get(slot) == skin)
            Dresser(applicator).Revert(slot);
    return true;
}

bool SyncSkinApplicatorsHandler::Handle(const SyncSkinApplicatorsCommand& command)
{
    ISkinApplicator& source = *command.SourceApplicator;
    ISkinApplicator& target = *command.TargetApplicator;
    // The slots are those of the source; a slot that only the target has is left as it is.
    for (const SkinSlot slot : source.AvailableTypes())
    {
        if (Skin* worn = source.SkinsMap().Get(slot))
            target.ApplySkin(worn);
        else
            Dresser::Strip(target, slot);
        target.LastAppliedSkins()[slot] = source.LastAppliedSkins().Get(slot);
    }
    return true;
}

bool ApplySkinToPlayerHandler::Handle(const ApplySkinToPlayerCommand& command)
{
    const auto& player = _skinsModel.PlayerMeshSkinApplicator.Value();
    return player && _commandProcessor.Process(ApplySkinCommand{command.Skin, player, command.UpdateAppliedMap});
}

bool RemovePlayerLockedSkinsHandler::Handle(const RemovePlayerLockedSkinsCommand&)
{
    return _commandProcessor.Process(RemoveLockedSkinsCommand{_skinsModel.PlayerMeshSkinApplicator.Value()});
}

void ApplyDefaultSkinsHandler::Init()
{
    // IDs unknown to the registry are skipped. Unlike the registry's default map, this list keeps
    // two defaults of one slot, and the later is put on last.
    for (const std::string& id : _configurationProvider.Get<SkinsConfiguration>().defaultSkinIds)
        if (Skin* skin = _skinsRegistry.IdSkinMap().Get(id))
            _defaultSkins.push_back(skin);
}

bool ApplyDefaultSkinsHandler::Handle(const ApplyDefaultSkinsCommand& command)
{
    // With false, dressing a model in the defaults leaves its record of choices as it was.
    for (Skin* skin : _defaultSkins)
        _commandProcessor.Process(ApplySkinCommand{skin, command.SkinApplicator, false});
    return true;
}

} // namespace Korvane
