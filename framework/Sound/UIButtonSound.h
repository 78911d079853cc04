#pragma once

#include "framework/Sound/SoundServices.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

class UIButtonSound final : public ButtonAction
{
public:
    void Construct(UiSoundService& soundService) { _soundService = &soundService; }

private:
    void OnClick() override { _soundService->Play(); }

    UiSoundService* _soundService = nullptr;
};

} // namespace Korvane
