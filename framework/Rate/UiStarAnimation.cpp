/*
 * Runs a star through its stages with tweens that all belong to this component. Activation puts
 * the star away, SpawnAnimation scales the whole object up from zero, and an animated star goes on
 * to Pulse, where the star and its shadow loop while Ripple plays the large star pass by pass.
 * When the passes run out, EndRipples trades the animated star for the basic one.
 */
#include "framework/Rate/UiStarAnimation.h"

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{
using namespace Engine;

/// The alpha that the large star's shadow has at rest.
constexpr float BigShadowAlpha = 109 / 255.0f;

void UiStarAnimation::Describe(Fields& fields)
{
    fields("starSound", _starSound)("isAnimated", _isAnimated)("loopCount", _loopCount);
    fields("basicStar", _basicStar)("animationStar", _animationStar);
    fields("star", _star)("targetScale", _targetScale)("duration", _duration);
    fields("middleStarShadow", _middleStarShadow)("middleStarOutline", _middleStarOutline)("durationMiddle",
                                                                                           _durationMiddle);
    fields("bigStar", _bigStar)("bigStarShadow", _bigStarShadow)("bigStarOutline", _bigStarOutline);
    fields("targetScaleBig", _targetScaleBig)("durationBig", _durationBig);
}

void UiStarAnimation::OnActivate()
{
    // Comes first, because a tween still running would write over the values set below, and
    // KillTween itself sets the shadow's colour before its alpha goes to 0.
    KillTween();
    GetObject().SetLocalScale(Vec3{0});
    _animationStar->SetLocalScale(Vec3{1});
    _basicStar->SetActive(false);
    _bigStar->SetActive(false);
    _middleStarShadow->SetAlpha(0);
    _middleStarOutline->SetAlpha(0);
}

void UiStarAnimation::SpawnAnimation()
{
    _starSound->Play();
    TweenSettings popIn{.duration = _duration, .ease = Ease::OutBack};
    if (_isAnimated)
        popIn.onComplete = [this] { Pulse(); };
    _tweens->Run(*this, popIn, [this](float share) { GetObject().SetLocalScale(Vec3{share}); });
}

void UiStarAnimation::KillTween()
{
    _tweens->Stop(*this);
    _star->SetLocalScale(Vec3{1});
    _middleStarShadow->SetColor(Color{});
}

void UiStarAnimation::Pulse()
{
    _tweens->Run(*this, {.duration = _duration, .ease = Ease::InOutSine, .loops = _loopCount},
                 [this](float share) { _star->SetLocalScale(glm::mix(Vec3{1}, _targetScale, share)); });
    _tweens->Run(*this, {.duration = _durationMiddle, .ease = Ease::InOutSine, .loops = _loopCount},
                 [this](float share) { _middleStarShadow->SetAlpha(share); });
    _tweens->Run(*this, {.duration = _durationMiddle, .ease = Ease::InOutSine},
                 [this](float share) { _middleStarOutline->SetAlpha(share); });
    _bigStar->SetActive(true);
    Ripple(_loopCount);
}

void UiStarAnimation::Ripple(int passesLeft)
{
    if (passesLeft == 0)
        return EndRipples();
    // With 3 passes the calls go 3, 2, 1, 0 and the last one ends them. A count of -1 becomes -2,
    // is raised to -1 again and so never reaches 0.
    const auto next = [this, passesLeft] { Ripple(std::max(passesLeft - 1, -1)); };
    _tweens->Run(*this, {.duration = _durationBig, .ease = Ease::InOutSine, .onComplete = next},
                 [this](float share)
                 {
                     // At a share of 0.5 the shadow's alpha is about 0.21 and the outline's 0.5;
                     // both reach 0 as the star reaches its target scale.
                     _bigStar->SetLocalScale(glm::mix(Vec3{1}, _targetScaleBig, share));
                     _bigStarShadow->SetAlpha(BigShadowAlpha * (1 - share));
                     _bigStarOutline->SetAlpha(1 - share);
                 });
}

void UiStarAnimation::EndRipples()
{
    _bigStar->SetActive(false);
    // The last pass left the shadow at 0, so its resting alpha is put back.
    _bigStarShadow->SetAlpha(BigShadowAlpha);
    _basicStar->SetActive(true);
    _tweens->Run(*this, {.duration = _duration, .ease = Ease::InOutSine},
                 [this](float share) { _animationStar->SetLocalScale(Vec3{1 - share}); });
}

} // namespace Korvane
