/*
 * Holds game time while the card is active and runs a countdown that fills the bar and then shows
 * the close button. Closing switches the card off, destroys it and tells the listeners of
 * OnClosed.
 */
#include "services/Ads/HouseAdCard.h"

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "engine/Scene/Routine.h"

namespace Services
{

using namespace Engine;

void HouseAdCard::Describe(Fields& fields)
{
    fields("seconds", _seconds).Required("secondsLeft", _secondsLeft).Required("progress", _progress);
    fields.Required("closeButton", _closeButton);
}

void HouseAdCard::Expose(Operations& operations)
{
    operations("Close", &HouseAdCard::Close);
}

void HouseAdCard::OnActivate()
{
    _time->held = true;
    StartRoutine(CountDown());
}

Routine HouseAdCard::CountDown()
{
    // Measured in real time, because the card itself holds game time.
    const double start = _time->realNow;
    // With zero seconds or fewer the loop is skipped, so nothing is divided by zero and the button
    // appears at once.
    for (double shown = 0; shown < _seconds; shown = _time->realNow - start)
    {
        // Rounded up, so 4.2 seconds left reads 5 and 0 is not shown.
        _secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(_seconds - shown))));
        _progress->SetValue(static_cast<float>(shown) / _seconds);
        co_await NextFrame();
    }
    _progress->SetValue(1);
    _secondsLeft->SetText("");
    _closeButton->SetActive(true);
}

void HouseAdCard::Close()
{
    GetObject().SetActive(false);
    GetObject().Destroy();
    OnClosed.Emit();
}

void HouseAdCard::OnDeactivate()
{
    _time->held = false;
}

} // namespace Services
