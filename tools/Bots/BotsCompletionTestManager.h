#pragma once

#include "engine/Scene/Routine.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "tools/Bots/BotsCompletionTest.h"

namespace Tamberlo
{

/// Tests a list of elements, several side by side, and logs each one's failed attempts and then a summary.
class BotsCompletionTestManager final : public Engine::Component
{
public:
    void Construct(Engine::Assets& assets);
    void Describe(Engine::Fields& fields) override { fields("settings", settings)("elementsToTest", elementsToTest); }

    /// How many elements failed an attempt; none until all are tested.
    std::optional<int> FailedElements() const { return _failedElements; }

    // Both may be changed until its first frame.
    BotsCompletionTestSettings settings;
    /// Resource paths.
    std::vector<std::string> elementsToTest;

private:
    void OnStart() override { StartRoutine(RunTests()); }

    Engine::Routine RunTests();
    void StartTest(const std::string& elementPath);
    void OnTestEnded(const BotsCompletionTestResult& result);
    void Summarize();
    static std::string LineOf(const BotsCompletionTestResult& result);

    ParkourConfiguration _parkourConfiguration;
    int _activeTestsCount = 0;
    std::vector<BotsCompletionTestResult> _results;
    Engine::Vec3 _lastTestPosition{0};
    std::optional<int> _failedElements;
};

} // namespace Tamberlo
