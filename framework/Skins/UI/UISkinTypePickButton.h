/*
 * Turns one configured category into a clickable tab of the skins screen. A click only informs the
 * screen; the highlight comes back through CurrentSelectedType, which Init listens to. The tab
 * therefore also follows a selection made elsewhere, such as the slot the screen opens on.
 */
#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "framework/Notification/UIAlarmCounter.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

// The look of one tab and the slot it stands for; SkinType is the only field described as
// required.
struct SkinTypeCategoryVisual
{
    void Describe(Engine::Fields& fields)
    {
        fields.Required("SkinType", SkinType)("titleTerm", titleTerm)("icon", icon);
    }

    SkinSlot SkinType = SkinSlot::BodySkin;
    std::string titleTerm;
    Engine::Asset<Engine::Sprite> icon;
};

/// The tab of one slot.
class UISkinTypePickButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("selectedBackground", _selectedBackground)("alarmCounter", _alarmCounter)("titleLocalize",
                                                                                         _titleLocalize)("icon", _icon);
    }

    // Call it once per tab, since each call adds another listener.
    void Init(UISkinsScreen& screen, const SkinTypeCategoryVisual& category)
    {
        _screen = &screen;
        _type = category.SkinType;
        _titleLocalize->SetTerm(category.titleTerm);
        _icon->SetSprite(category.icon);
        _alarmCounter->Activate(SkinAlarms::Of(_type));
        Listen(screen.CurrentSelectedType, [this] { ShowSelection(); });
        // Sets the highlight for the present selection without waiting for a change.
        ShowSelection();
    }

private:
    void OnClick() override { _screen->OnTypeButtonClicked(_type); }
    // An empty optional equals no slot, so the tab stays unlit until a selection exists.
    void ShowSelection() { _selectedBackground->SetActive(_screen->CurrentSelectedType.Value() == _type); }

    Engine::Handle<Engine::Object> _selectedBackground;
    Engine::Handle<UIAlarmCounter> _alarmCounter;
    Engine::Handle<Engine::LocalizedText> _titleLocalize;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<UISkinsScreen> _screen;
    SkinSlot _type = SkinSlot::BodySkin;
};

} // namespace Korvane
