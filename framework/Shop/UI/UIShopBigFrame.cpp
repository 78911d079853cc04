/*
 * Fills one large panel with either a purchase or an additional object. Both setters reuse the
 * same widgets, so each also clears or hides what the other may have left behind. SetVisual
 * applies the look they share, while ShowRewards splits a purchase's rewards between the
 * mannequin, the main reward frame and a row of tiles. Construct must have supplied the services
 * before a purchase is set.
 */
#include "framework/Shop/UI/UIShopBigFrame.h"

#include "engine/Scene/Operations.h"
#include "engine/Scene/Spawner.h"
#include "framework/Modules/Utils/TransformUtils.h"
#include "framework/Purchases/UI/UIPurchaseButton.h"
#include "framework/Rewards/Data/RewardKinds.h"
#include "framework/Rewards/UI/UIRewardFrame.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"

namespace Korvane
{
using namespace Engine;

void UIShopBigFrame::Describe(Fields& fields)
{
    fields("titleLocalize", _titleLocalize)("image", _image)("background", _background)("helpButton", _helpButton);
    fields("mainRewardFrame", _mainRewardFrame)("rewardFrameTemplate", _rewardFrameTemplate);
    fields("rewardFramesParent", _rewardFramesParent)("additionalRewardsVisual", _additionalRewardsVisual);
    fields("purchaseButton", _purchaseButton)("additionalObjectParent", _additionalObjectParent);
    fields("skinsApplicatorVisual", _skinsApplicatorVisual)("skinApplicator", _skinApplicator);
    fields("bestDealBadge", _labels.bestDealBadge);
    fields("discountBadge", _labels.discountBadge)("discountMesh", _labels.discountMesh);
}

void UIShopBigFrame::Expose(Operations& operations)
{
    operations("OnHelpButtonClicked", &UIShopBigFrame::OnHelpButtonClicked);
}

void UIShopBigFrame::Construct(ICommandProcessor& commandProcessor, ISkinsRegistry& skinsRegistry,
                               Services::IStorePrices& prices)
{
    _commandProcessor = &commandProcessor;
    _skinsRegistry = &skinsRegistry;
    _prices = &prices;
}

void UIShopBigFrame::SetPurchase(const Purchase& purchase)
{
    // Removes the prefab that an earlier SetAdditionalObject may have spawned.
    TransformUtils::ClearChildrens(*_additionalObjectParent);
    SetVisual(*purchase.framedVisual);
    _labels.Show(purchase, *_prices);
    _purchaseButton->GetObject().SetActive(true);
    _purchaseButton->Activate(purchase.id);
    ShowRewards(purchase);
}

// The object must have a framed visual, as SetVisual receives it dereferenced.
void UIShopBigFrame::SetAdditionalObject(const PurchaseGroupAdditionalObject& object)
{
    // Cleared before the spawn, so that going from one additional object to another does not stack
    // their prefabs.
    TransformUtils::ClearChildrens(*_additionalObjectParent);
    GetSpawner().Spawn(object.Prefab, {.parent = _additionalObjectParent.Get()});
    _labels.HideBadges();
    _mainRewardFrame->GetObject().SetActive(false);
    _additionalRewardsVisual->SetActive(false);
    _purchaseButton->GetObject().SetActive(false);
    SetVisual(*object.framedPurchaseVisual);
}

void UIShopBigFrame::OnHelpButtonClicked()
{
    if (_helpCommand)
        _commandProcessor->Process(*_helpCommand);
}

void UIShopBigFrame::SetVisual(const FramedPurchaseVisual& visual)
{
    _titleLocalize->SetTerm(visual.titleTerm);
    _image->SetSprite(visual.bigFrameImage);
    // The picture and the mannequin exclude each other: showSkinsOnPlayer hides the first and
    // shows the second.
    _image->GetObject().SetActive(!visual.showSkinsOnPlayer);
    _background->SetSprite(visual.bigFrameBackground);
    _skinsApplicatorVisual->SetActive(visual.showSkinsOnPlayer);
    // The pointer is borrowed from the visual, which must live as long as this look is shown. A
    // visual without a command resets it to null, so the previous item's help cannot be opened.
    _helpCommand = visual.HelpCommand ? visual.HelpCommand->get() : nullptr;
    _helpButton->SetActive(_helpCommand != nullptr);
}

// Example: an offer that dresses the mannequin holds a wearable skin, coins and a skin for a slot
// the model lacks. The first is worn and the main frame hidden, the other two become tiles, and
// the additional rewards visual is shown. An offer with a single reward makes no tiles, so that
// visual is hidden.
void UIShopBigFrame::ShowRewards(const Purchase& purchase)
{
    const bool dresses = purchase.framedVisual->showSkinsOnPlayer;
    if (dresses)
    {
        // The defaults leave some slots alone, in which the last offer's skins would stay on.
        _skinApplicator->ResetApplicator();
        _commandProcessor->Process(ApplyDefaultSkinsCommand{_skinApplicator});
    }

    TransformUtils::ClearChildrens(*_rewardFramesParent);
    for (const auto& reward : purchase.rewards)
    {
        // TryWear changes the mannequin, so it must run only when the offer dresses it; the short
        // circuit ensures that.
        const bool worn = dresses && TryWear(*reward);
        if (reward == purchase.rewards.front())
        {
            _mainRewardFrame->GetObject().SetActive(!worn);
            _mainRewardFrame->Init(*reward);
        }
        else if (!worn)
            GetSpawner()
                .Spawn<UIRewardFrame>(_rewardFrameTemplate, {.parent = _rewardFramesParent.Get()})
                .Init(*reward);
    }
    _additionalRewardsVisual->SetActive(!_rewardFramesParent->Children().empty());
}

// Returns false for a reward of another kind, an id with no skin, a slot the model lacks or a
// command that fails. The caller then shows the reward as a frame.
bool UIShopBigFrame::TryWear(const Reward& reward)
{
    const auto* skinReward = dynamic_cast<const SkinReward*>(&reward);
    Skin* skin = skinReward ? _skinsRegistry->IdSkinMap().Get(skinReward->SkinGuid) : nullptr;
    if (!skin)
        return false;
    // What the mannequin cannot show, a glider for one, gets a tile instead.
    const auto& slots = _skinApplicator->AvailableTypes();
    // The slot test comes first, so the command is not sent for a skin that the model cannot show.
    return std::find(slots.begin(), slots.end(), skin->Slot) != slots.end() &&
           _commandProcessor->Process(ApplySkinCommand{skin, _skinApplicator});
}

} // namespace Korvane
