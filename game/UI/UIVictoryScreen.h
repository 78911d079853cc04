#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"
#include "framework/UI/UIScreen.h"

namespace Engine
{
class Animator;
class AudioSource;
class VirtualCamera;
} // namespace Engine

namespace Korvane
{
class ICommandProcessor;
class IConfigurationProvider;
class Player;
struct PlayerModel;
} // namespace Korvane

namespace Tamberlo
{

struct ParkourConfiguration;

/// Celebrates a finished part. Each opening pays the stage rewards once as it closes, and once more for an ad.
class UIVictoryScreen final : public Korvane::UIScreen
{
public:
    void Construct(Korvane::IConfigurationProvider& configurationProvider, Korvane::ICommandProcessor& commandProcessor,
                   Korvane::PlayerModel& playerModel);
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override;

    void Open(const Korvane::IUIArguments* arguments) override;
    void Close() override;
    void OnRewardedButtonPressed();
    void OnRewardedSuccess();

private:
    void OnCreate() override;
    void OnUpdate(float seconds) override;
    void PlaceCamera();
    void PlayAnimation();
    void OnStarAppeared();
    void HideChildren();
    void GiveRewards();

    Engine::Handle<Engine::AudioSource> _starSoundSource;
    Engine::Handle<Engine::VirtualCamera> _virtualCamera;
    Engine::Handle<Engine::Animator> _showAnimation;
    float _animationCooldown = 0; ///< Seconds for which the dance has the screen to itself.
    Engine::Asset<Engine::Template> _rewardFrameTemplate;
    Engine::Handle<Engine::Object> _framesParent;

    const ParkourConfiguration* _parkourConfiguration = nullptr;
    Korvane::ICommandProcessor* _commandProcessor = nullptr;
    Engine::Handle<Korvane::Player> _player;
    Engine::TaskId _showing = 0;
    // What the latest opening has yet to pay.
    bool _owesReward = false;
    bool _owesDouble = false;
};

} // namespace Tamberlo
