#include "tools/Bots/BotsCompletionTestManager.h"

#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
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
    auto queued = elementsToTest.begin();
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
    std::stable_sort(_results.begin(), _results.end(),
                     [](const auto& a, const auto& b) { return a.failCounts < b.failCounts; });
    int failed = 0;
    std::string lines;
    for (const BotsCompletionTestResult& result : _results)
        if (result.failCounts > 0)
        {
            lines += LineOf(result) + '\n';
            ++failed;
        }
    GetWorld().GetLog().Info(fmt::format("TEST RESULT: {0} fails\n{1}", failed, lines));
    _failedElements = failed;
}

std::string BotsCompletionTestManager::LineOf(const BotsCompletionTestResult& result) const
{
    return fmt::format("{0} ({1}/{2})", result.elementName, result.failCounts, settings.oneTestAttemptsCount);
}

} // namespace Tamberlo
