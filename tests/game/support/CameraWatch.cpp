/*
 * Judges the camera after each frame of a running game: it counts the frames in which the view
 * jumps, the eye is inside something solid or the runner can be seen, and notes the faults as
 * text. The watch wraps the game's frame hook, so `Look` follows every frame that passes through
 * it. `GatherOpaque` must run before `InsideSolid` and `RunnerSeen`, since both cast their rays
 * into the list it fills. `TourCourse` supplies the movement to watch, by walking the player into
 * props and running from checkpoint to checkpoint.
 */
#include "tests/game/support/CameraWatch.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/Cameras/VirtualCamera.h"
#include "engine/Render/Drawable.h"
#include "engine/Render/Meshes/Material.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/World.h"
#include "framework/Player/PlayerModel.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Engine;
using namespace Tamberlo;

namespace
{

/// The surface that the figures are judged on.
constexpr glm::ivec2 Window{1280, 720};
/// A turn or a step of the eye in one frame beyond these is a jump that the player cannot follow.
constexpr float LargestTurn = 15;
constexpr float LargestStep = 1.5f;
/// Metres: a target that moves further than this in a frame, at 60 m/s, has been teleported.
constexpr float Teleport = 1;
/// As the mesh pass has it: what the eye is this near to is left out, up to this radius.
constexpr float LargestPassedThrough = 3;

/// The distance along the way from `origin` to the triangle, as a share of `way`, and whether it is met from behind.
std::optional<std::pair<float, bool>> Meet(Vec3 origin, Vec3 way, const MeshVertex& a, const MeshVertex& b,
                                           const MeshVertex& c)
{
    // The Möller-Trumbore test. `u` and `v` are the weights of `b` and `c` at the crossing, which
    // lies in the triangle when neither is negative and their sum is at most 1. `way` is not
    // normalized, so a share from 0 to 1 covers exactly the segment.
    const Vec3 ab = b.position - a.position;
    const Vec3 ac = c.position - a.position;
    const Vec3 p = glm::cross(way, ac);
    const float determinant = glm::dot(ab, p);
    // A way parallel to the triangle, or a triangle without area, leaves nothing to divide by. The
    // sign is ignored, so that both sides are met.
    if (std::abs(determinant) < 1e-12f)
        return std::nullopt;
    const Vec3 t = origin - a.position;
    const float u = glm::dot(t, p) / determinant;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(way, q) / determinant;
    const float share = glm::dot(ac, q) / determinant;
    if (u < 0 || v < 0 || u + v > 1 || share < 0 || share > 1)
        return std::nullopt;
    // The side is judged by the vertex normals, not by the winding: normals that point along the
    // way mean that the surface is met from behind.
    return std::pair{share, glm::dot(a.normal + b.normal + c.normal, way) > 0};
}

float AngleBetween(Quat a, Quat b)
{
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps a rounding excess from turning `acos` into NaN.
    return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(a, b)), 1.0f)));
}

float PitchOf(Quat rotation)
{
    // Positive when looking down: a forward vector with y = -0.5 gives 30 degrees.
    return glm::degrees(std::asin(glm::clamp(-(rotation * Axis::Forward).y, -1.0f, 1.0f)));
}

} // namespace

CameraWatch::CameraWatch(Game& game) : _game(game), _outer(game.aroundFrame)
{
    game.aroundFrame = [this](const std::function<void()>& frame)
    {
        // A hook that was there before runs the frame in its own way, so several watches can be
        // nested. `Look` comes last, to see the finished frame.
        if (_outer)
            _outer(frame);
        else
            frame();
        Look();
    };
}

CameraWatch::~CameraWatch()
{
    // The hook holds `this`, so it must not outlive the watch. Nested watches have to end in the
    // reverse order of their making, and the game must outlive them.
    _game.aroundFrame = _outer;
}

const VirtualCamera* CameraWatch::Leader() const
{
    const VirtualCamera* leader = nullptr;
    // Among equal priorities the later in the list wins. When the winner follows nothing the
    // result is null, rather than a camera of lower priority.
    for (const VirtualCamera* candidate : _game.Get<Renderer>().stage.virtualCameras)
        if (!leader || candidate->priority >= leader->priority)
            leader = candidate;
    return leader && leader->follow ? leader : nullptr;
}

void CameraWatch::Look()
{
    const Camera* camera = _game.Get<Renderer>().MainCamera();
    const VirtualCamera* leader = Leader();
    const Korvane::PlayerModel& model = _game.Get<Korvane::PlayerModel>();
    if (!camera || !leader || !model.Transform.Value())
    {
        // Without a last eye the next judged frame counts as a cut, so the movement during the
        // pause is not taken for a jump.
        _lastEye.reset();
        return;
    }
    const ParkourPlayer& player = PlayerOf(_game);
    if (player.HasFailed() || player.IsRespawning())
    {
        _lastEye.reset();
        return;
    }

    const Pose eye{camera->GetObject().Position(), camera->GetObject().Rotation()};
    // The game cuts where it teleports the target, and where it turns it round, as the player may.
    const Vec3 target = leader->follow->Position();
    const Quat turn = leader->follow->Rotation();
    // The eye is compared only when the last judged frame had the same leader and the target has
    // moved at most 1 m and turned at most 15 degrees since.
    const bool cut = !_lastEye || leader != _lastLeader || !_lastTarget ||
                     glm::distance(*_lastTarget, target) > Teleport || AngleBetween(_lastTurn, turn) > LargestTurn;
    if (!cut)
    {
        const float turned = AngleBetween(_lastEye->rotation, eye.rotation);
        if (turned > LargestTurn || glm::distance(_lastEye->position, eye.position) > LargestStep)
        {
            ++_figures.viewJumpFrames;
            Note(fmt::format("jump of {:.1f} degrees and {:.2f} m", turned,
                             glm::distance(_lastEye->position, eye.position)),
                 player.actor->Position(), eye);
        }
    }
    _lastEye = eye;
    _lastTarget = target;
    _lastTurn = turn;
    _lastLeader = leader;

    ++_figures.frames;
    const float pitch = PitchOf(eye.rotation);
    _figures.pitchMinDegrees = std::min(_figures.pitchMinDegrees, pitch);
    _figures.pitchMaxDegrees = std::max(_figures.pitchMaxDegrees, pitch);

    GatherOpaque(player.GetObject(), eye.rotation, eye.position, camera->lens.nearClip);
    std::vector<Hit> contacts;
    _game.Get<Physics>().Collision().FindContacts({eye.position}, 0, contacts, Layers::CameraStop);
    // The eye is tested as a point without a radius, and only a negative distance is an overlap:
    // touching a surface is not being inside.
    const bool inCollider =
        std::any_of(contacts.begin(), contacts.end(), [](const Hit& hit) { return hit.distance < 0; });
    // What is drawn is asked as well as what collides, since the two need not have the same shape.
    // The rays are cast only when no collider has answered.
    if (inCollider || InsideSolid(eye.position, eye.rotation))
    {
        ++_figures.eyeInsideFrames;
        Note(inCollider ? "inside a collider" : "inside a solid", player.actor->Position(), eye);
    }
    if (RunnerSeen(eye.position, eye.rotation, camera->lens, player.actor->Position()))
        ++_figures.runnerSeenFrames;
    else
        Note("runner hidden", player.actor->Position(), eye);
}

void CameraWatch::Note(std::string_view fault, Vec3 runner, const Pose& eye)
{
    // Bounds the text alone; the counts in `_figures` go on after the list is full.
    constexpr std::size_t MostNoted = 3000;
    if (_figures.faults.size() < MostNoted)
        _figures.faults.push_back(
            fmt::format("{} at frame {}: runner ({:.2f}, {:.2f}, {:.2f}), eye ({:.2f}, {:.2f}, {:.2f})", fault,
                        _figures.frames, runner.x, runner.y, runner.z, eye.position.x, eye.position.y, eye.position.z));
}

/// What is drawn opaque in this frame, as the mesh pass would draw it, less the runner.
void CameraWatch::GatherOpaque(const Object& runner, Quat eyeRotation, Vec3 eye, float nearClip)
{
    _list.Clear();
    for (const Drawable* drawable : _game.Get<Renderer>().stage.drawables)
        if (!drawable->GetObject().IsWithin(runner))
            drawable->AddTo(_list, eyeRotation);
    // The entries point into `_list.models`, so they hold only until the next call clears that
    // list.
    _opaque.clear();
    for (Model& model : _list.models)
    {
        // Either tint can make a model see-through: an alpha of 1 times 0.5 leaves it out.
        const Color tint = model.material ? model.tint * model.material->tint : model.tint;
        if (tint.a < 1 || model.meshes.empty())
            continue;
        // The triangles are collected once for each sequence of meshes and kept for later frames.
        // The key is the mesh pointers, so a mesh that changed in place would still be judged by
        // its old shape.
        auto [entry, isNew] = _geometry.try_emplace(std::vector(model.meshes.begin(), model.meshes.end()));
        if (isNew)
            for (const Mesh* mesh : model.meshes)
                entry->second.Add(*mesh, 0.3f);
        model.bounds = entry->second.bounds.Transformed(model.matrix);
        // Only small things are passed through. A cube with sides of 4 m has a half diagonal of
        // 3.46 and stays in, however near the eye is.
        if (model.bounds.DistanceTo(eye) < nearClip && glm::length(model.bounds.HalfSize()) <= LargestPassedThrough)
            continue;
        _opaque.emplace_back(&model, &entry->second);
    }
}

std::optional<CameraWatch::Seen> CameraWatch::FirstOpaque(Vec3 from, Vec3 direction, float distance)
{
    std::optional<Seen> first;
    const Vec3 to = from + direction * distance;
    for (const auto& [model, geometry] : _opaque)
    {
        // The bounds are tried in the world and then in the model's own frame, where they fit more
        // closely, before any triangle is tested.
        if (!model->bounds.IsCrossed(from, to))
            continue;
        // The ray goes into the model's frame instead of each vertex into the world. Such a
        // mapping keeps shares along a line, so the share times `distance` is right in the world
        // even for a scaled model.
        const Mat4 toLocal = glm::inverse(model->matrix);
        const Vec3 origin(toLocal * Vec4(from, 1));
        const Vec3 way = Vec3(toLocal * Vec4(to, 1)) - origin;
        if (!geometry->bounds.IsCrossed(origin, origin + way))
            continue;
        const std::vector<MeshVertex>& vertices = geometry->vertices;
        const std::vector<std::uint32_t>& indices = geometry->opaque;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const auto met =
                Meet(origin, way, vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
            if (met && (!first || met->first * distance < first->distance))
                first = Seen{met->first * distance, met->second};
        }
    }
    return first;
}

/// Within a closed solid every way out meets the back of a surface first.
bool CameraWatch::InsideSolid(Vec3 eye, Quat rotation)
{
    for (const Vec3 way : {Axis::Up, rotation * Axis::Forward, -Axis::Up})
    {
        // One way that meets nothing within 100 m, or a front face first, is enough to be outside,
        // so in the open a single ray usually settles it.
        const std::optional<Seen> first = FirstOpaque(eye, way, 100);
        if (!first || !first->backFace)
            return false;
    }
    return true;
}

bool CameraWatch::RunnerSeen(Vec3 eye, Quat rotation, const Lens& lens, Vec3 feet)
{
    const CameraView view({eye, rotation}, lens, Window);
    int seen = 0;
    for (int height = 0; height < 4; ++height)
        for (int around = 0; around < 3; ++around)
        {
            // Twelve points stand for the runner: rings at 0.25, 0.70, 1.15 and 1.60 m above the
            // feet, three points to a ring at 0.2 m from the axis, each ring turned 40 degrees
            // from the one below.
            const Vec3 point =
                feet + Vec3(0, 0.25f + 0.45f * static_cast<float>(height), 0) +
                Yaw(120.0f * static_cast<float>(around) + 40.0f * static_cast<float>(height)) * Vec3(0, 0, 0.2f);
            const Vec4 clip = view.viewProjection * Vec4(point, 1);
            // The depth is tested first, since dividing by a `w` of zero or less would bring
            // points behind the eye into the picture.
            if (clip.w <= lens.nearClip || glm::any(glm::greaterThan(glm::abs(Vec3(clip) / clip.w), Vec3(1))))
                continue;
            const float distance = glm::distance(eye, point);
            // The ray stops 5 cm short, so that a surface right at the point does not count as
            // hiding it.
            if (!FirstOpaque(eye, (point - eye) / distance, distance - 0.05f))
                ++seen;
        }
    // More than half must be visible: 7 of 12 are enough, 6 are not.
    return seen > 6;
}

namespace
{

/// Walks from ground beside each solid collider under `place` straight at it, from eight ways round.
void WalkIntoProps(Game& game, Autopilot& pilot, const Object& place)
{
    const CollisionWorld& world = game.Get<Physics>().Collision();
    // The places are copied before the first walk, since walking runs the game and may move or
    // destroy the props themselves.
    std::vector<Vec3> centres;
    std::vector<float> reaches;
    for (const Collider* prop : place.GetAllInChildren<Collider>())
        if (prop->IsActive() && !dynamic_cast<const Trigger*>(prop))
        {
            const BodyBounds bounds = prop->Bounds();
            centres.push_back((bounds.min + bounds.max) / 2.0f);
            // Half the longer side plus a run-up: a prop of 2 by 4 m is approached from 2 + 2.5 =
            // 4.5 m off its centre.
            reaches.push_back(std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z) / 2 + 2.5f);
        }
    for (std::size_t prop = 0; prop < centres.size(); ++prop)
        for (int way = 0; way < 8; ++way)
        {
            const Vec3 start = centres[prop] + Yaw(45.0f * static_cast<float>(way)) * Vec3(0, 0, reaches[prop]);
            // Searches from 6 m above the prop's centre to 8 m below it. Directions without
            // ground, or with a slope steeper than about 45 degrees, are skipped.
            const std::optional<Hit> ground = world.Raycast(start + Axis::Up * 6.0f, -Axis::Up, 14);
            if (!ground || ground->normal.y < 0.7f)
                continue;
            PlayerOf(game).actor->Teleport(ground->point + Axis::Up * 0.05f);
            game.Run(0.3f);
            // A solid prop may keep the player from its centre, so the time limit is what ends
            // such a walk.
            pilot.WalkTo(centres[prop], 1.6f);
            if (PlayerOf(game).HasFailed())
                pilot.Continue();
        }
    // Back to where the run goes on from, with nothing that the walk opened in the way.
    PlayerOf(game).actor->Teleport(*CurrentCheckpointOf(game).TeleportPoint);
    TakeControl(game);
}

} // namespace

void TourCourse(Game& game, Autopilot& pilot, int elements)
{
    ParkourLevelModel& level = LevelOf(game);
    WalkIntoProps(game, pilot, level.CurrentCheckpoints.front()->GetObject());
    // Asking for more elements than the course has tours them all, and keeps the index below
    // within the list.
    const int last = std::min(elements, level.TotalCheckpoints.Value());
    for (int checkpoint = 1; checkpoint <= last; ++checkpoint)
    {
        // The element after checkpoint n - 1 leads to checkpoint n, so its props are visited
        // before the run crosses it. A checkpoint without an element is only run to.
        if (const Handle<LevelElement> element = level.CurrentCheckpoints.at(checkpoint - 1)->nextElement)
            WalkIntoProps(game, pilot, element->GetObject());
        if (!pilot.RunTo(checkpoint))
            throw std::runtime_error("the autopilot is stuck");
    }
}

} // namespace Testing
