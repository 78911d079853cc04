#pragma once

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Motion/CountdownTimer.h"
#include "framework/Time/TimeUtils.h"

namespace Korvane
{

/// A text that shows a timer, and is only rewritten when the second changes.
class TimerText
{
public:
    void Show(const Engine::CountdownTimer& timer, const Engine::Localization& localization)
    {
        const std::int64_t totalSeconds = TimeUtils::WholeSeconds(timer.CurrentTime());
        if (std::exchange(_cachedTotalSeconds, totalSeconds) != totalSeconds)
            text->SetText(TimeUtils::ConvertTimeToString(timer.CurrentTime(), format, localization));
    }

    Engine::Handle<Engine::Text> text;
    TimerFormat format = TimerFormat::HH_MM_SS;

private:
    std::int64_t _cachedTotalSeconds = -1;
};

} // namespace Korvane
