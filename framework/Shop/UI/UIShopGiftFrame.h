/*
 * Drives a gift card that switches between a claim button and a countdown. Init binds it to a
 * gift, called either by the group that spawned the card or by the card itself on creation when
 * `_activateOnAwake` is set. From then on, changes to the gift's availability or timer go through
 * RefreshState, and the fixed step only redraws the running countdown.
 */
#pragma once

#include "engine/Canvas/Controls/Button.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Linker.h"
#include "framework/Shop/Commands/ClaimShopGiftCommand.h"
#include "framework/Shop/Logic/ShopRegistry.h"
#include "framework/Time/TimerText.h"

namespace Korvane
{

/// A gift's card: its claim button, or the time until it can be claimed again.
class UIShopGiftFrame final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("id", _id)("activateOnAwake", _activateOnAwake)("icon", _icon)("amountMesh", _amountMesh)("button",
                                                                                                         _button);
        fields("timerVisual", _timerVisual)("timerTextMesh", _timerText.text)("timerFormat", _timerText.format);
    }

    void Construct(ShopRegistry& shopRegistry, ICommandProcessor& commandProcessor, Engine::Localization& localization)
    {
        _shopRegistry = &shopRegistry;
        _localization = &localization;
        // The gift is read at the click, not captured here, because Init sets it only later. The
        // command processor is held by reference and must outlive the listener.
        Listen(_button->onClick,
               [this, &commandProcessor] { commandProcessor.Process(ClaimShopGiftCommand{*_shopGift}); });
    }

    // The id must be in IdShopGiftMap, and Construct must already have supplied the registry.
    void Init(const std::string& giftId)
    {
        _shopGift = _shopRegistry->IdShopGiftMap.at(giftId);
        _icon->SetSprite(_shopGift->reward->Icon());
        _amountMesh->SetText(_shopGift->reward->AmountText());
        Listen(_shopGift->Available, [this] { RefreshState(); });
        Listen(_shopGift->Timer, [this] { RefreshState(); });
        // Sets the first state without waiting for a change.
        RefreshState();
    }

private:
    void OnCreate() override
    {
        if (_activateOnAwake)
            Init(_id);
    }

    void OnFixedStep(float) override
    {
        // The flag also guards the dereference: it is true only if the timer was set at the last
        // refresh.
        if (_timerActive)
            _timerText.Show(*_shopGift->Timer.Value(), *_localization);
    }

    void RefreshState()
    {
        // The countdown needs both a timer and a gift that is not available. In every other case,
        // a missing timer included, the button is shown.
        _timerActive = _shopGift->Timer.Value() && !_shopGift->Available.Value();
        _button->GetObject().SetActive(!_timerActive);
        _timerVisual->SetActive(_timerActive);
    }

    std::string _id;
    bool _activateOnAwake = false;
    Engine::Handle<Engine::Image> _icon;
    Engine::Handle<Engine::Text> _amountMesh;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::Object> _timerVisual;
    TimerText _timerText;
    ShopRegistry* _shopRegistry = nullptr;
    Engine::Localization* _localization = nullptr;
    ShopGift* _shopGift = nullptr;
    bool _timerActive = false;
};

} // namespace Korvane
