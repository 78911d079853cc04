/*
 * Draws debug shapes over the course on each late update. DrawAll finds the world's components of
 * one type and passes them to the Draw overload for that type, so showing another type takes an
 * overload and a line in OnLateUpdate.
 */
#include "tools/Bots/CourseMarkers.h"

#include "engine/Render/Renderer.h"
#include "engine/Scene/World.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Level/LevelElement.h"
#include "game/props/BallCannon.h"

namespace Tamberlo
{
using namespace Engine;
namespace
{

const Color Red{1, 0, 0, 1};
const Color Green{0, 1, 0, 1};
const Color Blue{0, 0, 1, 1};
const Color Magenta{1, 0, 1, 1};
const Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr float PointRadius = 0.25f;
constexpr float CannonRadius = 0.5f;

/// For the spheres that may be metres wide.
Color SeeThrough(Color color)
{
    // The colour is a copy, so the shared constants stay opaque.
    color.a = 0.3f;
    return color;
}

void Draw(DebugDraw& draw, const PathNode& node)
{
    // The sphere is as large as the node's reach; red marks a node with Jump set.
    draw.Sphere(node.Position(), node.reachDistance, SeeThrough(node.Jump ? Red : Green));
    // The second sphere needs both flags: the node has to wait for a distance and ask for the
    // drawing.
    if (node.waitForDistance && node.drawMinDistanceSphere)
        draw.Sphere(node.Position(), node.minDistance, SeeThrough(Yellow));
    // Empty links are passed over, here and for NextPoint.
    for (const Handle<PathNode>& point : node.Points)
        if (point)
            draw.Line(node.Position(), point->Position(), Yellow);
    if (node.NextPoint)
        draw.Line(node.Position(), node.NextPoint->Position(), Yellow);
}

void Draw(DebugDraw& draw, const AIFollowPathBehaviour& bot)
{
    // A bot without a target has no aim to show.
    if (!bot.TargetPoint())
        return;
    const Vec3 position = bot.GetObject().Position();
    const Vec2 movement = bot.Actions().movement;
    draw.Line(position, position + 2.0f * Vec3(movement.x, 0, movement.y), Red);
    // Raised by one Up, so that it stands clear of the node's own centre.
    draw.Sphere(bot.TargetPoint()->Position() + Axis::Up, PointRadius, Magenta);
}

void Draw(DebugDraw& draw, const LevelElement& element)
{
    // Both ends and the listed coin points have to be set, as they are used without the test that
    // a node's links get.
    draw.Sphere(element.StartPoint->Position(), PointRadius, Green);
    draw.Sphere(element.EndPoint->Position(), PointRadius, Red);
    for (const Handle<Object>& point : element.CoinPoints)
        draw.Sphere(point->Position(), PointRadius, Yellow);
}

void Draw(DebugDraw& draw, const BallCannon& cannon)
{
    draw.Sphere(cannon.GetObject().Position(), CannonRadius, Blue);
}

template <class T>
void DrawAll(DebugDraw& draw, const World& world)
{
    for (const T* component : world.FindAll<T>())
        Draw(draw, *component);
}

} // namespace

void CourseMarkers::OnLateUpdate(float)
{
    DrawAll<PathNode>(_renderer->debug, GetWorld());
    DrawAll<AIFollowPathBehaviour>(_renderer->debug, GetWorld());
    DrawAll<LevelElement>(_renderer->debug, GetWorld());
    DrawAll<BallCannon>(_renderer->debug, GetWorld());
}

} // namespace Tamberlo
