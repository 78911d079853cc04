/*
 * Unlocks a skin by its ID, or picks a locked one of a given rarity and sends it through that same
 * command.
 */
#include "framework/Skins/Logic/UnlockHandlers.h"

#include "framework/Analytics/IAnalyticService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Skins/Commands/NewSkinCommands.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

bool UnlockSkinHandler::Handle(const UnlockSkinCommand& command)
{
    Skin* skin = _skinsRegistry.IdSkinMap().Get(command.SkinId);
    if (!skin)
        throw std::invalid_argument("the catalogue has no such skin");
    if (skin->Unlocked)
        return false;

    // The flag is set before the event is published, because the collection report and the skin
    // selector read it when the event arrives.
    skin->Unlocked = true;
    _savingService.SetBool(skin->UnlockKey(), true);
    if (command.ShowReceivedSkin)
    {
        _commandProcessor.Process(MarkSkinAsNewCommand{skin});
        _skinsModel.UnlockedSkinsQueue.Contents().push(skin);
        // While the hold is on, the skin only waits in the queue; the received screen opens itself
        // when the hold ends.
        if (!_skinsModel.ReceivedSkinsHeld.Value())
            _uiService.OpenScreen(ScreenIds::SkinReceived);
    }
    _unlocked.Publish({skin});
    _analyticService.SendDesignEvent(
        "Skin Progression",
        AnalyticParameters{{skin->AnalyticsName(), AnalyticParameters{{"Unlocked", command.Unlocker}}}});
    return true;
}

bool UnlockRandomSkinHandler::Handle(const UnlockRandomSkinCommand& command)
{
    // A copy, since the erase below would otherwise take the unlocked skins out of the registry.
    std::vector<Skin*> candidates = _skinsRegistry.RarityMap().Get(command.Rarity);
    if (candidates.empty())
        throw std::invalid_argument("the catalogue has no skin of that rarity");
    std::erase_if(candidates, [](const Skin* skin) { return skin->Unlocked; });
    return !candidates.empty() &&
           _commandProcessor.Process(UnlockSkinCommand{_random.Pick(candidates)->ID, true, "RANDOM_SKIN"});
}

} // namespace Korvane
