/*
 * Runs a series of attempts at one element, paced by the fixed step. Initialize makes the plan and
 * builds the first course, and has to be called before the first step. OnFixedStep then releases
 * the bot, follows it with the clock and ends the attempt on arrival or when time is up.
 * EndAttempt either builds a fresh course for the next attempt or reports the result and destroys
 * the object.
 */
#include "tools/Bots/BotsCompletionTest.h"

#include "engine/Core/Time.h"
#include "engine/Scene/Template.h"
#include "engine/Scene/World.h"
#include "game/Bots/AIFollowPathBehaviour.h"
#include "game/Bots/ParkourFollowBot.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Parkour/ParkourConfiguration.h"

namespace Tamberlo
{
using namespace Engine;

void BotsCompletionTestSettings::Describe(Fields& fields)
{
    fields("parallelTestsCount", parallelTestsCount)("oneTestAttemptsCount", oneTestAttemptsCount);
    fields("oneTestAttemptCooldown", oneTestAttemptCooldown)("startSpread", startSpread);
    // With no parallel tests the manager would wait for ever, and the number of attempts is a
    // divisor in BuildAttempt.
    fields.Require("parallelTestsCount", parallelTestsCount > 0, "must be positive");
    fields.Require("oneTestAttemptsCount", oneTestAttemptsCount > 0, "must be positive");
}

void BotsCompletionTest::Initialize(const BotsCompletionTestSettings& settings, const std::string& elementPath,
                                    std::string_view botPath, std::string_view levelCheckpointPath,
                                    Callback onTestEnded, const ParkourConfiguration& configuration)
{
    const Asset<Template> element = _assets->Load<Template>(elementPath);
    _settings = settings;
    // The offset puts the element's StartPoint one unit ahead of the checkpoint's end. With a
    // StartPoint 3 units forward of the origin, the origin goes to 1 - 3 = -2 and the entry to -2
    // + 3 = 1. Without a StartPoint the origin itself goes there.
    _plan = {.checkpoint = _assets->Load<Template>(levelCheckpointPath),
             .element = element,
             .elementOffset = Axis::Forward - element->PositionOf("StartPoint").value_or(Vec3(0)),
             .checkpointOffset = static_cast<float>(configuration.checkPointOffset),
             .maxDistanceToConnectPoints = static_cast<float>(configuration.maxDistanceToConnectPoints)};
    _bot = _assets->Load<Template>(botPath);
    _onTestEnded = std::move(onTestEnded);
    BuildAttempt();
    // Later attempts spawn the same template, so the element is judged once, on the first course.
    _elementFault = ElementRules::FaultOf(*_course->element);
}

void BotsCompletionTest::OnFixedStep(float seconds)
{
    _currentAttemptTimer += seconds;
    // The clock follows before the attempt can end, so it has the bot's latest position when
    // EndAttempt asks for the seconds.
    if (_botInTrial)
        _clock->Follow(_botInTrial->GetObject().Position(), GetWorld().GetTime().now);
    // Arrival counts even in the step in which the time runs out.
    if (_arrived || _currentAttemptTimer >= static_cast<float>(_settings.oneTestAttemptCooldown))
        EndAttempt(_arrived);
    else if (!_released && _currentAttemptTimer >= 0)
        ReleaseBot();
}

void BotsCompletionTest::BuildAttempt()
{
    DestroyChildren(GetObject());
    _course.emplace(GetSpawner(), GetObject(), _plan);
    _clock.emplace(*_course->element);
    // With a spread of 2 seconds and 4 attempts the timer starts at 0, -0.5, -1 and -1.5. The bot
    // is released at zero, so the wait does not eat into its time.
    _currentAttemptTimer = -_settings.startSpread * static_cast<float>(_attemptsCount) /
                           static_cast<float>(_settings.oneTestAttemptsCount);
    _released = _arrived = false;
}

void BotsCompletionTest::ReleaseBot()
{
    _released = true;
    _botInTrial = &_course->SpawnBot(GetSpawner(), _bot);
    const AIFollowPathBehaviour& behaviour = _botInTrial->Behaviour();
    // Storing the new subscription replaces the one to the previous bot.
    _reaching = behaviour.OnPointReached.Subscribe([this](const Handle<PathNode>& node) { OnPointReached(node); });
}

/// This is called from inside the bot's step, so the course is left standing until the next one.
void BotsCompletionTest::OnPointReached(const Handle<PathNode>& node)
{
    const auto& endNodes = _course->endCheckpoint->StartPathNodes;
    // Once set, the flag must survive further nodes reached before the next step, hence the |=.
    _arrived |= std::find(endNodes.begin(), endNodes.end(), node) != endNodes.end();
}

void BotsCompletionTest::EndAttempt(bool succeeded)
{
    _failCount += succeeded ? 0 : 1;
    // An arrival for which the clock has no reading is no failure, but adds no crossing.
    if (succeeded && _clock->Seconds())
        _crossings.push_back(*_clock->Seconds());
    // Counted first, because BuildAttempt takes the new count as the next attempt's index.
    if (++_attemptsCount < _settings.oneTestAttemptsCount)
        return BuildAttempt();

    // MiddleCrossing and the log line rely on this order.
    std::sort(_crossings.begin(), _crossings.end());
    const std::string path = _plan.element.Path();
    // For a path without a slash, npos + 1 wraps to 0 and the whole path is the name.
    BotsCompletionTestResult result{.elementName = path.substr(path.rfind('/') + 1),
                                    .attempts = _attemptsCount,
                                    .failCounts = _failCount,
                                    .crossings = _crossings,
                                    .fault = _elementFault};
    // The element's own fault comes first; the crossings are judged only when it has none.
    if (result.fault.empty())
        result.fault =
            _crossings.empty() ? "no bot got over it" : ElementRules::FaultOfCrossing(result.MiddleCrossing());
    // The object goes last, since the callback is a member of this component.
    _onTestEnded(result);
    GetObject().DestroyNow();
}

} // namespace Tamberlo
