#pragma once

#include "engine/Container/Channel.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/ObjectPool.h"
#include "framework/Pool/IPoolLocator.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/Skins/UI/SkinShowcase.h"
#include "framework/Skins/UI/UISkinPickButton.h"
#include "framework/Skins/UI/UISkinSelectorActionButton.h"
#include "framework/Skins/UI/UISkinUnlockedCounter.h"

namespace Engine
{
class ScrollList;
}

namespace Korvane
{

/// The grid of one slot. Any skin can be tried on the preview; a locked one comes off when the slot is left.
class UISkinSelector final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Construct(ISkinsRegistry& skinRegistry, IPoolLocator& poolLocator, ICommandProcessor& commandProcessor,
                   Engine::Channel<SkinUnlockedEvent>& unlocked);

    /// Leaves the slot that is shown, if any.
    void ShowCategory(SkinSlot slot);
    void Hide();
    const std::vector<ApplicatorMapItem>& Previews() const { return _applicators; }

private:
    Engine::ObjectPool<UISkinPickButton>& Pool() const;
    void AddCell(Skin* skin);
    void OnSkinPickButtonClicked(UISkinPickButton& cell);
    void UndoTrial();

    Engine::Handle<UISkinUnlockedCounter> _unlockedCounter;
    Engine::Handle<UISkinSelectorActionButton> _actionButton;
    std::vector<ApplicatorMapItem> _applicators;
    Engine::Handle<Engine::ScrollList> _scrollRect;
    Engine::Handle<Engine::Object> _grid;

    ISkinsRegistry* _skinRegistry = nullptr;
    IPoolLocator* _poolLocator = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;

    std::optional<SkinSlot> _currentCategory;
    Engine::Handle<ISkinApplicator> _applicator;
    /// What the preview wore when the slot was shown.
    Outfit _earlierOutfit;
    std::vector<Engine::Handle<UISkinPickButton>> _instancedButtons;
    Engine::Subscriptions _clicks;
    Engine::Handle<UISkinPickButton> _selectedButton;
};

} // namespace Korvane
