#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Container/Channel.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Event.h"
#include "framework/Roulette/Data/OnWheelSpinEndedEvent.h"
#include "framework/Roulette/UI/PickerWheel.h"
#include "framework/Roulette/UI/UIWheelPiece.h"

namespace Korvane
{

/// Shows what a spin won: the sector that stopped under the pointer shines, and its prize pops up over the wheel for
/// a while. It sits on the wheel, whose own turn is the upright one.
class UIWheelPrize final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("wheel", _wheel)("pieces", _pieces)("prize", _prize)("prizeIcon", _prizeIcon);
        fields.Required("prizeAmount", _prizeAmount)("showSeconds", _showSeconds);
    }
    void Construct(Engine::Channel<OnWheelSpinEndedEvent>& spinEnded, Engine::Tweens& tweens)
    {
        _tweens = &tweens;
        Listen(spinEnded, [this] { Show(); });
    }

    /// When the prize has been on show for its while and goes.
    Engine::Event<> OnShown;

private:
    void OnActivate() override { Hide(); }
    void OnUpdate(float) override
    {
        if (_wheel->IsSpinning() && _won)
            Hide();
    }

    void Show()
    {
        UIWheelPiece* won = Winner();
        if (!won)
            return;
        _won = won;
        _won->ShowWon(true);
        _prizeIcon->SetSprite(_won->Icon());
        _prizeAmount->SetText(_won->Count());
        _prize->SetActive(true);
        _tweens->Stop(*this);
        _tweens->Run(*this,
                     {.duration = _showSeconds,
                      .realTime = true,
                      .onComplete =
                          [this]
                      {
                          _prize->SetActive(false);
                          OnShown.Emit();
                      }},
                     [](float) {});
    }

    void Hide()
    {
        _tweens->Stop(*this);
        _prize->SetActive(false);
        if (_won)
            _won->ShowWon(false);
        _won = nullptr;
    }

    /// The sector turned nearest to the wheel's own up, where the pointer is.
    UIWheelPiece* Winner() const
    {
        const Engine::Vec3 up = GetObject().Up();
        UIWheelPiece* best = nullptr;
        float bestAlignment = -2;
        for (Engine::Object* child : _pieces->Children())
            if (auto* piece = child->Get<UIWheelPiece>(); piece && glm::dot(child->Up(), up) > bestAlignment)
            {
                best = piece;
                bestAlignment = glm::dot(child->Up(), up);
            }
        return best;
    }

    Engine::Handle<PickerWheel> _wheel;
    Engine::Handle<Engine::Object> _pieces;
    Engine::Handle<Engine::Object> _prize;
    Engine::Handle<Engine::Image> _prizeIcon;
    Engine::Handle<Engine::Text> _prizeAmount;
    float _showSeconds = 2.5f;
    Engine::Tweens* _tweens = nullptr;
    Engine::Handle<UIWheelPiece> _won;
};

/// Keeps its object upright on the screen however the wheel under it turns, so that a sector's amount never reads
/// upside down.
class UIUprightOnWheel final : public Engine::Component
{
private:
    void OnLateUpdate(float) override { GetObject().SetRotation(Engine::NoRotation); }
};

} // namespace Korvane
