#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Motion/Ease.h"
#include "engine/Scene/Handle.h"

#include <functional>
#include <memory>

namespace Engine
{

class Object;
class World;

struct TweenSettings
{
    /// Seconds of one pass; 0 jumps to the end at the first update.
    float duration = 1;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    /// Passes, every second one backwards; negative goes on for ever.
    int loops = 1;
    /// Goes on while the game is paused.
    bool realTime = false;
    /// Not called for a tween that is stopped or whose owner dies.
    std::function<void()> onComplete;
};

/// Changes values over time. A tween goes on while its owner is inactive, and dies with it.
class Tweens
{
public:
    explicit Tweens(World& world);
    ~Tweens();

    /// Calls `apply` each frame with the eased share of the way. Fades and turns are written with this.
    void Run(const Entity& owner, TweenSettings settings, std::function<void(float)> apply);

    /// From its present local scale.
    void Scale(Object& object, Vec3 target, TweenSettings settings);
    /// To a point in the world, in `hops` arcs that each rise `height` above the straight line.
    void Jump(Object& object, Vec3 target, float height, int hops, TweenSettings settings);

    /// Stops the owner's tweens where they are.
    void Stop(const Entity& owner);

    void Update();

private:
    struct Tween;

    void Advance(Tween& tween);

    World& _world;
    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace Engine
