/*
 * Draws one cell of the skins grid and reports clicks on it. A click only emits OnPicked; the
 * owner decides what it means and calls Select or Deselect in return. The cell reads the skin but
 * does not change it.
 */
#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Scene/Linker.h"
#include "framework/Skins/Data/Skin.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

/// One pooled cell of the skins grid. Without a skin it is the cell that empties the slot.
class UISkinPickButton final : public ButtonAction
{
public:
    static constexpr const char* PoolId = "ui_skin_pick_button";

    void Describe(Engine::Fields& fields) override
    {
        fields("removeIcon", _removeIcon)("lockedIcon", _lockedIcon)("rentedIcon", _rentedIcon);
        fields("statusIcon", _statusIcon)("background", _background)("glow", _glow)("icon", _icon);
        fields("newIcon", _newIcon)("selectedFrame", _selectedFrame);
        fields("rarityColors", _rarityColors)("noneBackgroundColor", _noneBackgroundColor);
    }

    // Sets each visual anew, because a pooled cell still has the look of the skin it showed
    // before.
    void Init(Skin* skin, bool showUnlock)
    {
        _skin = skin;
        _icon->SetSprite(skin ? skin->Icon : _removeIcon);
        _background->SetColor(skin ? _rarityColors.at(skin->Rarity) : _noneBackgroundColor);
        _glow->SetActive(skin != nullptr);
        _newIcon->SetActive(skin && skin->IsNew);
        // A locked skin gets the lock and a rented one the rent icon, which wins when a skin is
        // both. An owned skin that is not rented gets neither, and nor does the empty cell.
        _statusIcon->GetObject().SetActive(showUnlock && skin && (!skin->Unlocked || skin->IsRent));
        _statusIcon->SetSprite(skin && skin->IsRent ? _rentedIcon : _lockedIcon);
        Deselect();
    }

    void Select()
    {
        // Hides the icon only; the skin's own flag is cleared by the selector's command, and
        // Deselect does not bring the icon back.
        _newIcon->SetActive(false);
        _selectedFrame->SetActive(true);
    }
    void Deselect() { _selectedFrame->SetActive(false); }
    Skin* GetSkin() const { return _skin; }

    // Subscriptions must be dropped before the cell returns to the pool, or its next use would
    // still call the former listener.
    Engine::Signal<> OnPicked;

private:
    void OnClick() override { OnPicked.Emit(); }

    Engine::Asset<Engine::Sprite> _removeIcon;
    Engine::Asset<Engine::Sprite> _lockedIcon;
    Engine::Asset<Engine::Sprite> _rentedIcon;
    Engine::Handle<Engine::Image> _statusIcon;
    Engine::Handle<Engine::Image> _background;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Object> _glow;
    Engine::Handle<Engine::Object> _newIcon;
    Engine::Handle<Engine::Object> _selectedFrame;
    // Needs an entry for each rarity shown, since the lookup throws without one.
    std::map<Rarity, Engine::Color> _rarityColors;
    Engine::Color _noneBackgroundColor;
    Skin* _skin = nullptr;
};

} // namespace Korvane
