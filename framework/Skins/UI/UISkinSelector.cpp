/*
 * Fills the grid with the skins of one slot and lets the player try them on a model. ShowCategory
 * remembers the outfit and adds the cells, a click changes the model through commands, and Hide
 * puts the outfit back if the skin still selected is locked. Construct must come before the rest.
 */
#include "framework/Skins/UI/UISkinSelector.h"

#include "engine/Canvas/Controls/ScrollList.h"
#include "framework/Skins/Commands/NewSkinCommands.h"
#include "framework/Skins/Commands/WearingCommands.h"

namespace Korvane
{
using namespace Engine;

void UISkinSelector::Describe(Fields& fields)
{
    fields("unlockedCounter", _unlockedCounter)("actionButton", _actionButton)("applicators", _applicators);
    fields("scrollRect", _scrollRect)("grid", _grid);
}

void UISkinSelector::Construct(ISkinsRegistry& skinRegistry, IPoolLocator& poolLocator,
                               ICommandProcessor& commandProcessor, Channel<SkinUnlockedEvent>& unlocked)
{
    _skinRegistry = &skinRegistry;
    _poolLocator = &poolLocator;
    _commandProcessor = &commandProcessor;
    // The grid is rebuilt because the skin moves to the unlocked part. Its flag is already set by
    // then, so Hide does not undo it as a trial. After Hide no category is set, and the event is
    // ignored.
    Listen(unlocked,
           [this](const SkinUnlockedEvent& event)
           {
               if (event.Skin->Slot == _currentCategory)
                   ShowCategory(event.Skin->Slot);
           });
}

void UISkinSelector::ShowCategory(SkinSlot slot)
{
    // Goes first, since undoing a trial needs the applicator and outfit that the next lines
    // overwrite.
    Hide();
    _applicator = ShowModelFor(slot, _applicators);
    _earlierOutfit = _applicator->SkinsMap();
    _currentCategory = slot;

    const auto& canBeEmpty = _skinRegistry->CanBeEmptyTypesList();
    if (std::count(canBeEmpty.begin(), canBeEmpty.end(), slot) > 0)
        AddCell(nullptr);
    // A copy, so that the registry keeps its order. Locked, unlocked, locked, unlocked becomes two
    // unlocked and then two locked, each part still in rarity order, and the counter shows 2 of 4.
    std::vector<Skin*> skins = _skinRegistry->TypeSkinMap().Get(slot);
    const auto firstLocked =
        std::stable_partition(skins.begin(), skins.end(), [](const Skin* skin) { return skin->Unlocked; });
    for (Skin* skin : skins)
        AddCell(skin);

    _unlockedCounter->Show(firstLocked - skins.begin(), std::ssize(skins));
    _scrollRect->JumpToStart();
}

void UISkinSelector::Hide()
{
    if (const Skin* selected = _selectedButton ? _selectedButton->GetSkin() : nullptr; selected && !selected->Unlocked)
        UndoTrial();
    _selectedButton = nullptr;
    _actionButton->Refresh(nullptr);
    _currentCategory.reset();

    // The subscriptions go before the cells do, so that a cell rented again elsewhere cannot call
    // back here.
    _clicks.Clear();
    for (const auto& cell : std::exchange(_instancedButtons, {}))
        Pool().Return(*cell);
}

ObjectPool<UISkinPickButton>& UISkinSelector::Pool() const
{
    return *_poolLocator->GetPool<ObjectPool<UISkinPickButton>>(UISkinPickButton::PoolId);
}

void UISkinSelector::AddCell(Skin* skin)
{
    UISkinPickButton& cell = Pool().Rent(_grid.Get());
    _instancedButtons.emplace_back(&cell);
    cell.Init(skin, skin != nullptr);
    _clicks += cell.OnPicked.Subscribe([this, &cell] { OnSkinPickButtonClicked(cell); });
    // The cell of what is worn is picked as if clicked, so the grid opens with it selected. In an
    // empty slot this is the cell without a skin.
    if (skin == _earlierOutfit.Get(*_currentCategory))
        OnSkinPickButtonClicked(cell);
}

void UISkinSelector::OnSkinPickButtonClicked(UISkinPickButton& cell)
{
    if (_selectedButton)
        _selectedButton->Deselect();
    _selectedButton = &cell;

    // A locked skin that is already worn is not applied again. An unlocked one is, so that a skin
    // unlocked while on trial gets recorded as the last applied.
    Skin* skin = cell.GetSkin();
    if (!skin)
        _commandProcessor->Process(RemoveSkinCommand{*_currentCategory, _applicator});
    else if (skin != _applicator->SkinsMap().Get(skin->Slot) || skin->Unlocked)
        _commandProcessor->Process(ApplySkinCommand{skin, _applicator, true});
    // Tested first, because the handler lowers the badge counters on each call.
    if (skin && skin->IsNew)
        _commandProcessor->Process(UnmarkSkinAsNewCommand{skin});
    _actionButton->Refresh(skin);
    cell.Select();
}

void UISkinSelector::UndoTrial()
{
    // The whole outfit, since the trial may have pushed skins out of other slots.
    for (const SkinSlot slot : _applicator->AvailableTypes())
    {
        // A remembered skin that is no longer owned or rented, as after a rent that ran out, gives
        // way to the last one recorded for the slot. If there is none, the slot is emptied.
        Skin* earlier = _earlierOutfit.Get(slot);
        if (earlier && !earlier->IsOwnedOrRented())
            earlier = _applicator->LastAppliedSkins().Get(slot);
        if (earlier == _applicator->SkinsMap().Get(slot))
            continue;
        if (earlier)
            _commandProcessor->Process(ApplySkinCommand{earlier, _applicator, true});
        else
            _commandProcessor->Process(RemoveSkinCommand{slot, _applicator});
    }
}

} // namespace Korvane
