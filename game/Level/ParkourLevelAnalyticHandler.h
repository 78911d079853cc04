#pragma once

#include "engine/Container/Channel.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Container/Scope.h"
#include "framework/Analytics/IAnalyticService.h"
#include "game/Level/PlayClock.h"
#include "game/Parkour/ParkourEvents.h"

namespace Tamberlo
{

class ParkourLevelModel;

/// Reports how the player gets on: each part, its elements, the showroom after it, and the glides. It only listens.
class ParkourLevelAnalyticHandler final : public Engine::ITickable, public Engine::IDisposable
{
public:
    /// The run's channels come from `scope`.
    ParkourLevelAnalyticHandler(Engine::Scope& scope, Korvane::IAnalyticService& analyticService,
                                const ParkourLevelModel& levelModel, const Korvane::IUIService& uiService,
                                const Engine::Device& device, const Engine::Time& time);

    /// Call it after the level manager has subscribed: the reports carry counters that it has already raised.
    void Init();
    void Tick() override { _clock.Advance(); }
    void Dispose() override { _eventBag.Clear(); }

private:
    /// A stretch of play and what happened in it. Its times are those of the play clock.
    struct Phase
    {
        bool isRunning = false;
        double startTime = 0;
        int coins = 0;
        int gifts = 0;
    };

    struct ShowroomTriggers
    {
        bool jumpPad = false;
        bool fan = false;
        bool mainGift = false;
    };

    template <class Message, class Listener>
    void On(Listener listener)
    {
        _eventBag += _scope.Resolve<Engine::Channel<Message>>().Subscribe(std::move(listener));
    }

    void OnParkourStarted();
    void OnPlayerFailed();
    void OnPlayerFinished();
    void OnCheckpointActivated();
    void OnElementSkipped(const LevelElementSkippedEvent& event);
    void OnReturnOnHub();
    void OnGliderStarted();
    void OnGliderEnded();

    void StartElement(Engine::Handle<LevelElement> element);
    void EndElement();
    Phase Begin() const { return {.isRunning = true, .startTime = _clock.Now()}; }
    /// Whole seconds since it began.
    int End(Phase& phase) const;
    /// Sends the entries, and the same again under `subject`.
    void SendProgression(const std::string& eventName, const std::string& subject, Korvane::AnalyticParameters entries);

    Engine::Scope& _scope;
    Korvane::IAnalyticService& _analyticService;
    const ParkourLevelModel& _levelModel;
    PlayClock _clock;

    Phase _parkour;
    int _parkourElementsSkipped = 0;
    int _parkourFailsCount = 0;
    Phase _element;
    std::string _elementName;
    /// Announced before the checkpoint that ends the one in progress, and started after it.
    Engine::Handle<LevelElement> _nextElement;
    Phase _showroom;
    ShowroomTriggers _triggers;
    Phase _glider;
    Engine::Subscriptions _eventBag;
};

} // namespace Tamberlo
