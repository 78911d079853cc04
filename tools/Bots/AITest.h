#pragma once

#include "engine/Device/Input.h"
#include "engine/Scene/Component.h"
#include "framework/Player/TransformFollower.h"
#include "tools/Bots/TrialCourse.h"

namespace Tamberlo
{

/// Builds one element between two checkpoints and sends a bot over it, to be watched, and another whenever the last
/// one has left at the end of its path.
class AITest final : public Engine::Component
{
public:
    void Construct(Engine::Input& input) { _input = &input; }
    void Describe(Engine::Fields& fields) override;

    /// Builds everything afresh. Also on the Enter key.
    void StartSpawn();
    /// Replaces the bot. Also on the space bar.
    void RespawnBot();

    Engine::Asset<Engine::Template> levelElementTemplate;

private:
    void OnUpdate(float seconds) override;

    const Engine::Input* _input = nullptr;
    float _elementOffset = 0;
    float _checkpointOffset = 0;
    float _maxDistanceToConnectPoints = 0;
    Engine::Asset<Engine::Template> _checkpointTemplate;
    Engine::Asset<Engine::Template> _botTemplate;
    /// Carries the camera, and is handed each new bot to follow.
    Engine::Handle<Korvane::TransformFollower> _focus;

    std::optional<TrialCourse> _course;
    Engine::Handle<ParkourFollowBot> _bot;
};

} // namespace Tamberlo
