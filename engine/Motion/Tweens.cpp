/*
 * Feeds each tween's function an eased share once per update until its passes are done. The owner
 * handle doubles as the mark of life: stopping, completing, a throwing `apply` and the owner's
 * death all empty it, and `Update` erases such tweens after its loop.
 */
#include "engine/Motion/Tweens.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"

namespace Engine
{

struct Tweens::Tween
{
    /// Emptied when the tween ends.
    Handle<const Entity> owner;
    TweenSettings settings;
    std::function<void(float)> apply;
    double elapsed = 0;
};

Tweens::Tweens(World& world) : _world(world) {}

Tweens::~Tweens() = default;

void Tweens::Run(const Entity& owner, TweenSettings settings, std::function<void(float)> apply)
{
    _tweens.push_back(std::make_unique<Tween>(Tween{&owner, std::move(settings), std::move(apply)}));
}

void Tweens::Scale(Object& object, Vec3 target, TweenSettings settings)
{
    Run(object, std::move(settings),
        [&object, from = object.LocalScale(), target](float share)
        { object.SetLocalScale(glm::mix(from, target, share)); });
}

void Tweens::Jump(Object& object, Vec3 target, float height, int hops, TweenSettings settings)
{
    Run(object, std::move(settings),
        [=, &object, from = object.Position()](float share)
        {
            // With 2 hops, share 0.25 gives hop 0.5, the peak, where 4 * 0.5 * 0.5 is 1; share 1
            // gives hop 0, on the target.
            const float hop = glm::fract(share * static_cast<float>(std::max(hops, 1)));
            object.SetPosition(glm::mix(from, target, share) + Axis::Up * (4 * height * hop * (1 - hop)));
        });
}

void Tweens::Stop(const Entity& owner)
{
    for (const auto& tween : _tweens)
        if (tween->owner.Get() == &owner)
            tween->owner = nullptr;
}

void Tweens::Update()
{
    // Callbacks may add tweens, which wait for the next update; an index stays valid when the
    // vector grows.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (Tween& tween = *_tweens[i]; tween.owner)
            _world.Guarded(*tween.owner, [&] { Advance(tween); });
    std::erase_if(_tweens, [](const auto& tween) { return !tween->owner; });
}

void Tweens::Advance(Tween& tween)
{
    const TweenSettings& settings = tween.settings;
    tween.elapsed += settings.realTime ? _world.GetTime().realDelta : _world.GetTime().delta;
    if (tween.elapsed < settings.delay)
        return;

    // The small addition lets a duration of 0 finish a pass even in a frame of no time.
    double passes = (tween.elapsed - settings.delay + 1e-6) / std::max(settings.duration, 1e-6f);
    const bool complete = settings.loops >= 0 && passes >= settings.loops;
    if (complete)
        passes = settings.loops;
    try
    {
        // Folds the passes there and back: 1.25 passes give a share of 0.75, and 2 give 0.
        tween.apply(Evaluate(settings.ease, static_cast<float>(1 - std::abs(std::fmod(passes, 2) - 1))));
    }
    catch (...)
    {
        tween.owner = nullptr;
        throw;
    }
    // `apply` may have stopped the tween, so the owner is checked again before `onComplete`.
    if (complete && std::exchange(tween.owner, nullptr) && settings.onComplete)
        settings.onComplete();
}

} // namespace Engine
