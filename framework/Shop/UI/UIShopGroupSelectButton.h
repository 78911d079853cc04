/*
 * Shows a shop group's tab with its title, icon and alarm counter, and recolours it when the
 * selection changes. The tab does not select itself: a tap only emits `onClicked`, and the owner
 * answers by calling SetSelected on its tabs.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "framework/Notification/UIAlarmCounter.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Shop/Logic/ShopAlarms.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// A group's tab.
class UIShopGroupSelectButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("background", _background)("icon", _icon)("titleMesh", _titleMesh)("titleLocalize", _titleLocalize);
        fields("selectedBackgroundColor", _selectedBackgroundColor)("defaultBackgroundColor", _defaultBackgroundColor);
        fields("selectedTextColor", _selectedTextColor)("defaultTextColor", _defaultTextColor)("alarmCounter",
                                                                                               _alarmCounter);
    }

    void Init(const PurchaseGroup& group)
    {
        _titleLocalize->SetTerm(group.titleTerm);
        _icon->SetSprite(group.icon);
        // The counter follows the alarm that ShopAlarms derives from the group's id.
        _alarmCounter->Activate(ShopAlarms::OfGroup(group.id));
        // Applies the default colours at once, so the tab looks unselected until its group is
        // shown.
        SetSelected(false);
    }

    void SetSelected(bool selected)
    {
        _background->SetColor(selected ? _selectedBackgroundColor : _defaultBackgroundColor);
        _titleMesh->SetColor(selected ? _selectedTextColor : _defaultTextColor);
        // The icon takes its tint from the title, so the title's colour must be set first. An icon
        // therefore needs no colour fields of its own.
        _icon->SetColor(_titleMesh->GetColor());
    }

    Engine::Signal<> onClicked;

private:
    void OnClick() override { onClicked.Emit(); }

    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _titleMesh;
    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    Engine::Handle<UIAlarmCounter> _alarmCounter;
    Engine::Color _selectedBackgroundColor;
    Engine::Color _defaultBackgroundColor;
    Engine::Color _selectedTextColor;
    Engine::Color _defaultTextColor;
};

} // namespace Korvane
