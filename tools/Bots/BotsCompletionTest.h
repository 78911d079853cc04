#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Scene/Component.h"
#include "game/Level/ElementRules.h"
#include "tools/Bots/TrialCourse.h"

namespace Tamberlo
{

class ParkourFollowBot;
class PathNode;
struct ParkourConfiguration;

struct BotsCompletionTestSettings
{
    int parallelTestsCount = 1;
    int oneTestAttemptsCount = 1;
    /// The seconds that a bot has for one attempt.
    int oneTestAttemptCooldown = 1;
    /// The bots' starts are spread evenly over these seconds, so that they meet the moving props at different phases.
    float startSpread = 0;

    void Describe(Engine::Fields& fields);
};

struct BotsCompletionTestResult
{
    std::string elementName;
    int attempts = 0;
    int failCounts = 0;
    /// Seconds that each bot that got over took from the element's entry to its exit, from the quickest.
    std::vector<double> crossings;
    /// The rule that the element or its quickest crossing breaks; empty when it keeps them all.
    std::string fault;

    bool Passed() const { return failCounts == 0 && fault.empty(); }
    /// The bots meet the moving props at every phase, so that some wait and some are lucky; the middle one of their
    /// crossings stands for a flawless one.
    std::optional<double> MiddleCrossing() const
    {
        return crossings.empty() ? std::nullopt : std::optional(crossings[(crossings.size() - 1) / 2]);
    }
};

/// Sends one bot after another over one element, reports how many did not arrive and whether the element and its
/// crossings keep the course's rules, and destroys its object.
class BotsCompletionTest final : public Engine::Component
{
public:
    using Callback = std::function<void(const BotsCompletionTestResult&)>;

    void Construct(Engine::Assets& assets) { _assets = &assets; }

    /// Begins the first attempt.
    void Initialize(const BotsCompletionTestSettings& settings, const std::string& elementPath,
                    std::string_view botPath, std::string_view levelCheckpointPath, Callback onTestEnded,
                    const ParkourConfiguration& configuration);

private:
    void OnFixedStep(float seconds) override;

    void BuildAttempt();
    void ReleaseBot();
    void OnPointReached(const Engine::Handle<PathNode>& node);
    void EndAttempt(bool succeeded);

    Engine::Assets* _assets = nullptr;
    BotsCompletionTestSettings _settings;
    TrialCourse::Plan _plan;
    Engine::Asset<Engine::Template> _bot;
    Callback _onTestEnded;

    std::optional<TrialCourse> _course;
    Engine::Handle<ParkourFollowBot> _botInTrial;
    std::optional<CrossingClock> _clock;
    std::vector<double> _crossings;
    std::string _elementFault;
    int _attemptsCount = 0;
    int _failCount = 0;
    /// Negative while the attempt's start is being put off.
    float _currentAttemptTimer = 0;
    bool _released = false;
    bool _arrived = false;
    Engine::Subscription _reaching;
};

} // namespace Tamberlo
