#pragma once

#include "engine/Application.h"
#include "engine/Device/Desktop/CurlWebClient.h"
#include "engine/Device/Desktop/FileStorage.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestCalendar.h"

namespace Engine
{
class Object;
struct Placement;
} // namespace Engine

namespace Testing
{

/// An application over the shipped assets, stepped by hand far faster than real time. An error in its log that the
/// test has not taken fails the test.
class Rig
{
public:
    /// `adjust` may change the settings before the application is built, to give it a window for one.
    explicit Rig(const std::function<void(Engine::ApplicationSettings&)>& adjust = {});
    ~Rig();

    Engine::Application& App() { return *_application; }

    template <class T>
    T& Get()
    {
        return _application->Get<T>();
    }

    /// Adds or replaces an asset, for this rig alone.
    void AddAsset(const std::string& file, std::string_view text);
    /// Spawns a template written in the test.
    Engine::Object& Spawn(std::string_view json);
    Engine::Object& Spawn(std::string_view json, const Engine::Placement& placement);

    /// Ends the application as a kill would, and builds a new one over the same folder.
    void Rebuild();

    void Frames(int count = 1);
    void Run(float seconds);
    /// Runs until the condition holds, and tells whether it did within the time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    std::vector<std::string> TakeErrors();

    TestCalendar calendar;
    double frameSeconds = 1.0 / 60;
    /// When set, it is given each frame to run, for whoever measures them.
    std::function<void(const std::function<void()>& frame)> aroundFrame;
    /// Every line logged, of any level.
    std::vector<std::string> lines;

private:
    TemporaryFolder _folder;
    Engine::FileStorage _storage{_folder.Path()};
    Engine::CurlWebClient _web;
    std::vector<std::string> _errors;
    int _spawned = 0;
    Engine::ApplicationSettings _settings;
    std::unique_ptr<Engine::Application> _application;
};

} // namespace Testing
