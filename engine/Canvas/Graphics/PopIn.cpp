/*
 * Each activation restarts a tween that feeds its time to `Show`, which derives both the scale and
 * the alpha from it.
 */
#include "engine/Canvas/Graphics/PopIn.h"

#include "engine/Canvas/Graphics/CanvasGroup.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Fields.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// The share of the entrance that the fade takes.
constexpr float FadeShare = 0.4f;

} // namespace

void PopIn::OnActivate()
{
    // Applied at once, as the object would otherwise keep its last look until the delay is over.
    Show(0);
    _tweens->Stop(*this);
    // Linear, because `Show` eases the scale itself and the fade needs the plain time.
    _tweens->Run(*this, {.duration = _duration, .ease = Ease::Linear, .delay = _delay, .realTime = true},
                 [this](float time) { Show(time); });
}

void PopIn::Show(float time)
{
    const float scale = glm::mix(_from, 1.f, Evaluate(Ease::OutBack, time));
    GetRect().flourish = {{scale, 0}, {0, scale}};
    if (CanvasGroup* group = GetObject().Get<CanvasGroup>())
        group->SetAlpha(std::min(time / FadeShare, 1.f));
}

void PopIn::Describe(Fields& fields)
{
    fields("from", _from)("duration", _duration)("delay", _delay);
}

} // namespace Engine
