#pragma once

#include "framework/Sound/SoundServices.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

class UIButtonSound final : public ButtonAction
{
public:
    /// Silent where there is no sound service, so that the common widgets serve outside the game too.
    void Construct(UiSoundService* soundService) { _soundService = soundService; }

private:
    void OnClick() override
    {
        if (_soundService)
            _soundService->Play();
    }

    UiSoundService* _soundService = nullptr;
};

} // namespace Korvane
