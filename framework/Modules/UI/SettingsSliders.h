/*
 * Ties UI sliders to reactive settings. On activation the base class copies the setting into the
 * slider, and after that it writes each slider change back; a subclass only says which setting is
 * meant. Activation needs the model that Construct supplies. It runs through the same Refresh as a
 * change by the user, so it too colours the handle and can emit an end event.
 */
#pragma once

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Scene/Linker.h"
#include "framework/Infrastructure/GameSettingsModel.h"
#include "framework/Sound/SoundModel.h"

namespace Korvane
{

/// Ties a slider to a setting from 0 to 1.
class UISliderBase : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("OnMaxValue", OnMaxValue)("OnMinValue", OnMinValue)("slider", _slider)("sliderHandle", _sliderHandle);
        fields("handleActiveColor", _handleActiveColor)("handleInactiveColor", _handleInactiveColor);
    }

    Engine::Event<> OnMaxValue;
    Engine::Event<> OnMinValue;

private:
    virtual ReactiveVariable<float>& Setting() const = 0;

    void OnActivate() override
    {
        // The value goes in before this activation's listener is added, so the first refresh comes
        // from the direct call below.
        _slider->SetValue(Setting().Value());
        ListenWhileActive(_slider->onValueChanged, [this](float value) { Refresh(value); });
        Refresh(Setting().Value());
    }

    void Refresh(float value)
    {
        _sliderHandle->SetColor(value > 0 ? _handleActiveColor : _handleInactiveColor);
        // Sent on every refresh at an end, not just on arrival: 1 emits OnMaxValue, 0 emits
        // OnMinValue, 0.5 emits neither.
        if (value >= 1)
            OnMaxValue.Emit();
        else if (value <= 0)
            OnMinValue.Emit();
        // The setting is stored last, so a listener of the events above that reads it still finds
        // the previous value.
        OnSliderValueChanged(value);
    }

    void OnSliderValueChanged(float value) { Setting().Set(value); }

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Image> _sliderHandle;
    Engine::Color _handleActiveColor;
    Engine::Color _handleInactiveColor;
};

class UIVolumeSlider final : public UISliderBase
{
public:
    void Describe(Engine::Fields& fields) override
    {
        // This override replaces the base's, so the shared slider fields have to be described from
        // here.
        UISliderBase::Describe(fields);
        fields("soundType", _soundType);
    }
    void Construct(SoundModel& soundModel) { _soundModel = &soundModel; }

private:
    ReactiveVariable<float>& Setting() const override { return _soundModel->VolumeMap.at(_soundType); }

    SoundType _soundType = SoundType::SFX;
    SoundModel* _soundModel = nullptr;
};

class UISensitivitySlider final : public UISliderBase
{
public:
    void Construct(GameSettingsModel& settingsModel) { _settingsModel = &settingsModel; }

private:
    ReactiveVariable<float>& Setting() const override { return _settingsModel->Sensitivity; }

    GameSettingsModel* _settingsModel = nullptr;
};

} // namespace Korvane
