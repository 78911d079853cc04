/*
 * Places one coin at each listed spawn point when the object is created, then pops the listed
 * clouds up in turn once it is activated. Coins come from the injected factory and the growth from
 * the injected tweens, so Construct has to run before either hook.
 */
#pragma once

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Routine.h"
#include "game/Level/Factories/LevelFactories.h"
#include "game/Pickups/CollectableCurrency.h"

namespace Tamberlo
{

/// The field of coins that a fallen player glides through, with clouds that puff up along it.
class CoinMiniGame final : public Engine::Component
{
public:
    void Construct(CollectableCurrencyFactory& factory, Engine::Tweens& tweens)
    {
        _collectableCurrencyFactory = &factory;
        _tweens = &tweens;
    }

    void Describe(Engine::Fields& fields) override
    {
        fields("coinsSpawnTransform", _coinsSpawnTransform)
            .Required("collectableCurrencyPrefab", _collectableCurrencyPrefab);
        fields("clouds", _clouds)("delay", _delay);
    }

private:
    void OnCreate() override
    {
        // Start at nothing, so that the clouds stay out of sight until GrowClouds scales each one
        // up to 1.
        for (const auto& cloud : _clouds)
            cloud->SetLocalScale(Engine::Vec3{0});
        for (const auto& point : _coinsSpawnTransform)
            _collectableCurrencyFactory->Get(_collectableCurrencyPrefab, point.Get()).Init("PARKOUR_GLIDER_MINI_GAME");
    }

    void OnActivate() override { StartRoutine(GrowClouds()); }

    Engine::Routine GrowClouds()
    {
        // Each tween takes 1 second, but the wait is only _delay, so the growths overlap: at 0.1
        // the tenth cloud starts 0.9 seconds after the first.
        for (const auto& cloud : _clouds)
        {
            _tweens->Scale(*cloud, Engine::Vec3{1}, {.duration = 1, .ease = Engine::Ease::OutElastic});
            co_await Engine::Seconds(_delay);
        }
    }

    std::vector<Engine::Handle<Engine::Object>> _coinsSpawnTransform;
    Engine::Asset<Engine::Template> _collectableCurrencyPrefab;
    std::vector<Engine::Handle<Engine::Object>> _clouds;
    float _delay = 0.1f; ///< Seconds from one cloud to the next.

    const CollectableCurrencyFactory* _collectableCurrencyFactory = nullptr;
    Engine::Tweens* _tweens = nullptr;
};

} // namespace Tamberlo
