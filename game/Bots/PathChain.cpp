/*
 * Walks the children in order and joins the nodes of one to all nodes of the next, so a `PathLink`
 * without nodes breaks the chain there.
 */
#include "game/Bots/PathChain.h"

namespace Tamberlo
{
using namespace Engine;
namespace
{

std::vector<Handle<PathNode>> NodesOf(const Object& step)
{
    if (const PathLink* link = step.Get<PathLink>())
        return link->nodes;
    return {&step.Require<PathNode>()};
}

// A single-point node keeps its first successor: one set beforehand stays, and of three nodes in a
// link it takes the first. The other modes collect all three and leave `NextPoint` alone.
void Join(PathNode& from, PathNode& to)
{
    if (from.ChooseMode != PointChooseMode::SINGLE_POINT)
        from.AddPoint(to);
    else if (!from.NextPoint)
        from.SetNextPoint(&to);
}

} // namespace

void PathChain::OnCreate()
{
    std::vector<Handle<PathNode>> previous;
    for (const Object* step : GetObject().Children())
    {
        std::vector<Handle<PathNode>> current = NodesOf(*step);
        for (const Handle<PathNode>& from : previous)
            for (const Handle<PathNode>& to : current)
                Join(*from, *to);
        previous = std::move(current);
    }
}

} // namespace Tamberlo
