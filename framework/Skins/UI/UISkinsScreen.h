/*
 * Declares the screen that joins the slot tabs to the skin selector. Tabs report clicks through
 * OnTypeButtonClicked and listen to CurrentSelectedType, so they need no knowledge of the selector
 * or of each other.
 */
#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Reactive/ReactiveVariable.h"
#include "framework/Skins/Data/SkinSlot.h"
#include "framework/UI/UIScreen.h"

namespace Korvane
{

class ICommandProcessor;
struct SkinsModel;
class UISkinSelector;

// Names the slot to start on; without it Open uses _defaultSelectorType.
struct UISkinsScreenArguments : IUIArguments
{
    explicit UISkinsScreenArguments(SkinSlot selectedType) : SelectedType(selectedType) {}

    SkinSlot SelectedType;
};

/// The wardrobe. Its previews take the player's outfit when it opens, and give it back when it closes.
class UISkinsScreen final : public UIScreen
{
public:
    UISkinsScreen() { HideFog = true; }

    void Describe(Engine::Fields& fields) override;
    void Construct(SkinsModel& skinsModel, ICommandProcessor& commandProcessor);

    void Open(const IUIArguments* arguments) override;
    void Close() override;
    void OnTypeButtonClicked(SkinSlot slot);

    // Empty until a slot is first chosen. Close does not clear it, so it keeps the last slot.
    ReactiveVariable<std::optional<SkinSlot>> CurrentSelectedType;

private:
    Engine::Handle<UISkinSelector> _skinSelector;
    SkinSlot _defaultSelectorType = SkinSlot::BodySkin;
    SkinsModel* _skinsModel = nullptr;
    ICommandProcessor* _commandProcessor = nullptr;
};

} // namespace Korvane
