/*
 * Carries the player's outfit into the previews on opening and back to the player on closing, and
 * switches slots in between. Open and Close both hide the selector before they sync, so the shown
 * slot is left before outfits are copied. OnTypeButtonClicked is the one path for choosing a slot,
 * for tabs and for Open alike.
 */
#include "framework/Skins/UI/UISkinsScreen.h"

#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/UI/UISkinSelector.h"

namespace Korvane
{
using namespace Engine;

namespace
{
// Tells whether a slot of the preview holds a skin that is neither owned nor rented any more;
// empty slots do not count.
bool WearsEndedRent(ISkinApplicator& preview)
{
    return std::any_of(preview.AvailableTypes().begin(), preview.AvailableTypes().end(),
                       [&](SkinSlot slot)
                       {
                           const Skin* skin = preview.SkinsMap().Get(slot);
                           return skin && !skin->IsOwnedOrRented();
                       });
}
} // namespace

void UISkinsScreen::Describe(Fields& fields)
{
    UIScreen::Describe(fields);
    fields.Required("skinSelector", _skinSelector)("defaultSelectorType", _defaultSelectorType);
}

void UISkinsScreen::Construct(SkinsModel& skinsModel, ICommandProcessor& commandProcessor)
{
    _skinsModel = &skinsModel;
    _commandProcessor = &commandProcessor;
}

void UISkinsScreen::Open(const IUIArguments* arguments)
{
    // Equipping a received skin may open it while it is open.
    _skinSelector->Hide();
    for (const ApplicatorMapItem& preview : _skinSelector->Previews())
        _commandProcessor->Process(
            SyncSkinApplicatorsCommand{_skinsModel->PlayerMeshSkinApplicator.Value(), preview.Applicator});
    UIScreen::Open(arguments);

    // Null or other arguments make the cast yield null, which leads to the default slot.
    const auto* asked = dynamic_cast<const UISkinsScreenArguments*>(arguments);
    OnTypeButtonClicked(asked ? asked->SelectedType : _defaultSelectorType);
}

void UISkinsScreen::Close()
{
    // While it is closed the previews hold an outfit that is out of date, or none.
    if (IsOpen() && CurrentSelectedType.Value())
    {
        _skinSelector->Hide();
        for (const ApplicatorMapItem& preview : _skinSelector->Previews())
        {
            // This has to precede the sync, or the lapsed skin would be passed on to the player.
            if (WearsEndedRent(*preview.Applicator))
                _commandProcessor->Process(RemoveLockedSkinsCommand{preview.Applicator});
            _commandProcessor->Process(
                SyncSkinApplicatorsCommand{preview.Applicator, _skinsModel->PlayerMeshSkinApplicator.Value()});
        }
    }
    UIScreen::Close();
}

void UISkinsScreen::OnTypeButtonClicked(SkinSlot slot)
{
    // The selector switches first, so listeners of CurrentSelectedType run when the new slot is
    // already shown.
    _skinSelector->ShowCategory(slot);
    CurrentSelectedType.Set(slot);
}

} // namespace Korvane
