#pragma once

#include "engine/Render/Cameras/CameraView.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/Meshes/Geometry.h"
#include "tests/game/support/Autopilot.h"

#include <map>

namespace Engine
{
class VirtualCamera;
}

namespace Testing
{

/// What a player would make of the follow camera, frame by frame.
struct CameraFigures
{
    /// Frames in which the runner was in play.
    int frames = 0;
    /// Of those, the frames in which most of a dozen points over the runner's body were in the picture and hidden by
    /// nothing drawn opaque.
    int runnerSeenFrames = 0;
    /// With the eye inside a collider or a solid that is drawn.
    int eyeInsideFrames = 0;
    /// Below the horizon.
    float pitchMinDegrees = 90;
    float pitchMaxDegrees = -90;
    /// Frames other than teleports and cuts in which the view turns or moves further than a player can follow.
    int viewJumpFrames = 0;

    /// Where the first of the faults were met, to look at them.
    std::vector<std::string> faults;

    double RunnerSeenPercent() const { return frames > 0 ? 100.0 * runnerSeenFrames / frames : 100; }
};

/// Watches every frame of a game from the main camera's eye, once the world has been drawn. The figures are judged on
/// a wide window of 16 by 9.
class CameraWatch
{
public:
    explicit CameraWatch(Game& game);
    ~CameraWatch();
    CameraWatch(const CameraWatch&) = delete;

    const CameraFigures& Figures() const { return _figures; }

private:
    struct Seen
    {
        float distance;
        bool backFace;
    };

    void Look();
    /// The leading follow camera, if it has a target.
    const Engine::VirtualCamera* Leader() const;
    void GatherOpaque(const Engine::Object& runner, Engine::Quat eyeRotation, Engine::Vec3 eye, float nearClip);
    /// The first opaque surface along the way, if any, within `distance`.
    std::optional<Seen> FirstOpaque(Engine::Vec3 from, Engine::Vec3 direction, float distance);
    bool InsideSolid(Engine::Vec3 eye, Engine::Quat rotation);
    void Note(std::string_view fault, Engine::Vec3 runner, const Engine::Pose& eye);
    bool RunnerSeen(Engine::Vec3 eye, Engine::Quat rotation, const Engine::Lens& lens, Engine::Vec3 feet);

    Game& _game;
    std::function<void(const std::function<void()>&)> _outer;
    CameraFigures _figures;
    Engine::DrawList _list;
    std::vector<std::pair<const Engine::Model*, const Engine::Geometry*>> _opaque;
    std::map<std::vector<const Engine::Mesh*>, Engine::Geometry> _geometry;
    std::optional<Engine::Pose> _lastEye;
    std::optional<Engine::Vec3> _lastTarget;
    Engine::Quat _lastTurn{Engine::NoRotation};
    const Engine::VirtualCamera* _lastLeader = nullptr;
};

/// Plays the current part by autopilot through `elements` elements, then walks into every prop of the hub and of
/// those elements from eight ways round it, as a player trying things out would.
void TourCourse(Game& game, Autopilot& pilot, int elements);

} // namespace Testing
