#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Operations.h"

namespace Engine
{
class Image;
}

namespace Korvane
{

/// A star that pops in, and may then pulse while a larger copy of it swells and fades.
class UiStarAnimation final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override { operations("KillTween", &UiStarAnimation::KillTween); }
    void Construct(Engine::Tweens& tweens) { _tweens = &tweens; }

    void SpawnAnimation();
    void KillTween();

private:
    /// Each opening of the screen starts with the star away and at rest.
    void OnActivate() override;
    void Pulse();
    void Ripple(int passesLeft);
    void EndRipples();

    Engine::Tweens* _tweens = nullptr;
    Engine::Handle<Engine::AudioSource> _starSound;
    bool _isAnimated = false;
    /// Passes of the idle animation; -1 never ends.
    int _loopCount = -1;
    Engine::Handle<Engine::Object> _basicStar;
    Engine::Handle<Engine::Object> _animationStar;

    Engine::Handle<Engine::Object> _star;
    Engine::Vec3 _targetScale{1};
    float _duration = 0;

    Engine::Handle<Engine::Image> _middleStarShadow;
    Engine::Handle<Engine::Image> _middleStarOutline;
    float _durationMiddle = 0;

    Engine::Handle<Engine::Object> _bigStar;
    Engine::Handle<Engine::Image> _bigStarShadow;
    Engine::Handle<Engine::Image> _bigStarOutline;
    Engine::Vec3 _targetScaleBig{1};
    float _durationBig = 0;
};

} // namespace Korvane
