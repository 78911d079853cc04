/*
 * Runs a completion test for each listed element with a limited number going at once. RunTests
 * starts at most one test a frame, and each test reports to OnTestEnded, which stores the result
 * and frees its place. When there are as many results as elements, Summarize logs the failures and
 * sets the count that FailedElements gives.
 */
#include "tools/Bots/BotsCompletionTestManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "game/Parkour/ParkourPaths.h"

namespace Tamberlo
{
using namespace Engine;
namespace
{

constexpr float TestSpacing = 100;

} // namespace

void BotsCompletionTestManager::Construct(Assets& assets)
{
    _parkourConfiguration = Korvane::DefaultConfiguration<ParkourConfiguration>(assets).Read();
}

Routine BotsCompletionTestManager::RunTests()
{
    // This iterator lives across frames, so the list must not change once the routine runs.
    auto queued = elementsToTest.begin();
    // Counting results and not starts keeps the routine waiting for the last tests. An empty list
    // goes straight to a summary with no failures.
    while (_results.size() < elementsToTest.size())
    {
        if (_activeTestsCount < settings.parallelTestsCount && queued != elementsToTest.end())
            StartTest(*queued++);
        co_await NextFrame();
    }
    Summarize();
}

void BotsCompletionTestManager::StartTest(const std::string& elementPath)
{
    Object& object = GetSpawner().Create("Test");
    object.SetPosition(_lastTestPosition);
    GetSpawner().Add<BotsCompletionTest>(object).Initialize(
        settings, elementPath, ParkourPaths::ParkourFollowBot, ParkourPaths::ParkourLittleCheckpoint,
        Guard([this](const BotsCompletionTestResult& result) { OnTestEnded(result); }), _parkourConfiguration);
    ++_activeTestsCount;
    // The position moves on with each start and is not reused when a test ends, so courses do not
    // overlap those still standing.
    _lastTestPosition += Vec3(TestSpacing);
}

void BotsCompletionTestManager::OnTestEnded(const BotsCompletionTestResult& result)
{
    GetWorld().GetLog().Info(LineOf(result));
    _results.push_back(result);
    --_activeTestsCount;
}

void BotsCompletionTestManager::Summarize()
{
    // Elements with equally many failures stay in the order in which they finished.
    std::stable_sort(_results.begin(), _results.end(),
                     [](const auto& a, const auto& b) { return a.failCounts < b.failCounts; });
    int failed = 0;
    std::string lines;
    // An element that all bots crossed still counts as failed if it has a fault.
    for (const BotsCompletionTestResult& result : _results)
        if (!result.Passed())
        {
            lines += LineOf(result) + '\n';
            ++failed;
        }
    GetWorld().GetLog().Info(fmt::format("{} of {} elements failed\n{}", failed, _results.size(), lines));
    _failedElements = failed;
}

std::string BotsCompletionTestManager::LineOf(const BotsCompletionTestResult& result)
{
    std::string line = fmt::format("{}: {} of {} bots crossed", result.elementName, result.attempts - result.failCounts,
                                   result.attempts);
    const auto& crossings = result.crossings;
    const auto seconds = [](double value) { return fmt::format("{:.1f} s", value); };
    // The printed texts are compared, not the numbers: 3.21 and 3.24 both read "3.2 s", and a
    // range from 3.2 s to 3.2 s would say nothing. The list comes sorted, so its ends are the
    // quickest and the slowest.
    if (!crossings.empty() && seconds(crossings.front()) == seconds(crossings.back()))
        line += ", each in " + seconds(crossings.front());
    else if (!crossings.empty())
        line += fmt::format(", in {} to {}, {} in the middle", seconds(crossings.front()), seconds(crossings.back()),
                            seconds(*result.MiddleCrossing()));
    return result.fault.empty() ? line : line + ". Fails: " + result.fault;
}

} // namespace Tamberlo
