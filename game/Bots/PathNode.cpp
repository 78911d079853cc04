/*
 * Decides where a bot goes after a node: to a fixed successor, or to one of the candidates in
 * `Points`, judged by the bot's position. ChooseNext selects the rule and leaves the searching to
 * two helpers that skip empty handles. Candidates come from PathChain and, between pieces of the
 * course, from ConnectPoints.
 */
#include "game/Bots/PathNode.h"

#include "engine/Scene/Linker.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{
using namespace Engine;

void PathNode::Describe(Fields& fields)
{
    fields("NextPoint", NextPoint)("reachDistance", reachDistance)("checkpoint", checkpoint);
    fields("ChooseMode", ChooseMode)("minChooseDistance", minChooseDistance);
    fields("waitForDistance", waitForDistance)("minDistance", minDistance);
    fields("modifyInput", modifyInput)("inputModifier", inputModifier)("modifyCooldown", modifyCooldown);
    fields("Jump", Jump)("pauseInput", pauseInput)("pauseInputCooldown", pauseInputCooldown);
    fields("drawMinDistanceSphere", drawMinDistanceSphere);
}

Vec3 PathNode::Position() const
{
    return GetObject().Position();
}

PathNode* PathNode::ChooseNext(Vec3 position)
{
    using enum PointChooseMode;
    if (ChooseMode == SINGLE_POINT)
        return NextPoint.Get();
    if (ChooseMode == CLOSEST_POINT)
        return ClosestPoint(position);
    if (PathNode* inRange = FirstPointInRange(position))
        return inRange;
    // Only the two distance modes get here, and only with no candidate in range.
    return ChooseMode == MIN_CHOOSE_DISTANCE_ELSE_SINGLE ? NextPoint.Get() : this;
}

PathNode* PathNode::ClosestPoint(Vec3 position) const
{
    // Only a strictly nearer point replaces the current one, so the earlier of two equally near
    // points wins. Without a live candidate the result is null, the same as the end of the path.
    PathNode* closest = nullptr;
    for (const Handle<PathNode>& point : Points)
        if (point &&
            (!closest || glm::distance(point->Position(), position) < glm::distance(closest->Position(), position)))
            closest = point.Get();
    return closest;
}

PathNode* PathNode::FirstPointInRange(Vec3 position) const
{
    // List order decides, even if a later match is nearer. The limit is the candidate's own: from
    // 3 m away, one with 2 is passed over and one with 5 is taken. The default of 0 never matches.
    for (const Handle<PathNode>& point : Points)
        if (point && glm::distance(point->Position(), position) < point->minChooseDistance)
            return point.Get();
    return nullptr;
}

// Does not look for duplicates, so a second call for the same pieces lists the candidates twice.
// No handle may be empty.
void ConnectPoints(std::span<const Handle<PathNode>> from, std::span<const Handle<PathNode>> to, float maxDistance)
{
    for (const Handle<PathNode>& exit : from)
        for (const Handle<PathNode>& entry : to)
            if (glm::distance(exit->Position(), entry->Position()) <= maxDistance)
                exit->AddPoint(*entry);
}

} // namespace Tamberlo
