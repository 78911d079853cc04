#pragma once

#include "engine/Core/EnumName.h"
#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Tamberlo
{

/// How a bot that has reached a node picks the next one.
enum class PointChooseMode : std::int32_t
{
    /// `NextPoint`.
    SINGLE_POINT,
    /// The nearest of `Points`.
    CLOSEST_POINT,
    /// The first of `Points` that is within its own `minChooseDistance`; the bot waits until there is one.
    MIN_CHOOSE_DISTANCE_ELSE_WAIT,
    /// The same, or `NextPoint` when there is none.
    MIN_CHOOSE_DISTANCE_ELSE_SINGLE
};

constexpr auto EnumNames(PointChooseMode)
{
    using enum PointChooseMode;
    return std::to_array<Engine::EnumName<PointChooseMode>>(
        {{SINGLE_POINT, "SINGLE_POINT"},
         {CLOSEST_POINT, "CLOSEST_POINT"},
         {MIN_CHOOSE_DISTANCE_ELSE_WAIT, "MIN_CHOOSE_DISTANCE_ELSE_WAIT"},
         {MIN_CHOOSE_DISTANCE_ELSE_SINGLE, "MIN_CHOOSE_DISTANCE_ELSE_SINGLE"}});
}

/// A point of the bots' path, at foot level. It tells a bot what to do on the way to it, and where to go from it.
class PathNode final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Vec3 Position() const;
    void AddPoint(PathNode& node) { Points.emplace_back(&node); }
    void SetNextPoint(PathNode* node) { NextPoint = node; }

    /// Where a bot that has reached this node and stands at `position` goes: none at the end of the path, and this very
    /// node while it has to wait.
    PathNode* ChooseNext(Engine::Vec3 position);

    Engine::Handle<PathNode> NextPoint;
    /// Candidates, joined at run time. Those of a piece that is gone are empty.
    std::vector<Engine::Handle<PathNode>> Points;
    float reachDistance = 0.2f;
    /// A bot that has reached it comes back here after a fall.
    bool checkpoint = false;
    PointChooseMode ChooseMode = PointChooseMode::SINGLE_POINT;
    /// As a candidate, it is taken only by a bot nearer than this.
    float minChooseDistance = 0;

    // What a bot does once this is its target. Cooldowns are seconds.
    bool waitForDistance = false;
    float minDistance = 0;
    bool modifyInput = false;
    float inputModifier = 0;
    float modifyCooldown = 0;
    bool Jump = false;
    bool pauseInput = false;
    float pauseInputCooldown = 0;

    bool drawMinDistanceSphere = false;

private:
    PathNode* ClosestPoint(Engine::Vec3 position) const;
    PathNode* FirstPointInRange(Engine::Vec3 position) const;
};

/// Joins two pieces of the course: each of `from` gains, as candidates, those of `to` within `maxDistance`.
void ConnectPoints(std::span<const Engine::Handle<PathNode>> from, std::span<const Engine::Handle<PathNode>> to,
                   float maxDistance);

} // namespace Tamberlo
