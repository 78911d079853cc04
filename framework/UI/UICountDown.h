#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Routine.h"

#include <fmt/format.h>

namespace Korvane
{

/// Shows the seconds from `startTime` down to "0", one for each second of game time.
inline Engine::Routine CountDown(Engine::Handle<Engine::Text> text, float startTime)
{
    for (float left = startTime; left > 0; left -= 1)
    {
        text->SetText(fmt::format("{:.0f}", left));
        co_await Engine::Seconds(1);
    }
    text->SetText("0");
}

/// Counts down each time it is shown, and then hides itself.
class UICountDown final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("countDownText", _countDownText)("startTime", _startTime); }

private:
    void OnActivate() override { StartRoutine(Run()); }

    Engine::Routine Run()
    {
        co_await CountDown(_countDownText, _startTime);
        GetObject().SetActive(false);
    }

    Engine::Handle<Engine::Text> _countDownText;
    float _startTime = 0;
};

} // namespace Korvane
