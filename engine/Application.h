#pragma once

#include "engine/Container/Scope.h"
#include "engine/Container/ScopeStack.h"
#include "engine/Device/Device.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class ComponentRegistry;
class ICalendar;
class IStorage;
class IWebClient;
class Window;
enum class LogLevel;

/// All that an application takes from outside. What is pointed to outlives it.
struct ApplicationSettings
{
    std::filesystem::path assetsFolder;
    /// Files of that folder that are still on their way, such as "Sounds/Music.wav".
    std::vector<std::string> arrivingAssets;
    /// The files that the game starts on, as a page downloads them, read where they lie; the folder then holds only
    /// the arriving ones. Empty where the folder holds them all.
    std::string assetPack;
    /// These three must be given.
    IStorage* storage = nullptr;
    IWebClient* web = nullptr;
    ICalendar* calendar = nullptr;
    DeviceTraits device;
    /// Whether to open the sound device. Without it sounds start and end all the same, unheard.
    bool audible = false;
    /// Whether the device waits for `Audio::OpenDevice`, as a browser lets sound start only at the player's touch.
    bool opensSoundLater = false;
    /// Without a window the game runs all the same, and nothing is drawn.
    Window* window = nullptr;
    /// The same seed and the same input give the same run.
    std::uint64_t seed = 0;
    /// Where the log's lines go, as `Log::Sink` takes them: the console when empty.
    std::function<void(LogLevel, std::string_view)> logSink;
};

/// Owns the engine's systems, the world and the scopes, and runs the frame. Every system can be resolved by its class.
class Application
{
public:
    explicit Application(ApplicationSettings settings);
    ~Application();

    ComponentRegistry& Components();

    /// Builds the game's own scope over the engine's, which runs its initialize operations.
    void Launch(const ScopeStack::Configure& configure);

    /// Runs one frame that comes `realSeconds` after the last. Nothing in it sleeps or waits.
    void Frame(double realSeconds);

    /// A service of the innermost scope.
    template <class T>
    T& Get()
    {
        return InnermostScope().Resolve<T>();
    }
    Scope& InnermostScope();

private:
    struct Systems;

    void RunFrame(double realSeconds, bool drawn);
    void AdvanceClocks(double realSeconds);
    void RunFixedSteps();

    std::unique_ptr<Systems> _systems;
    /// Game time that fixed steps have yet to cover.
    double _unstepped = 0;
    bool _hasDrawn = false;
    /// Real time that the last frame which was drawn took.
    std::chrono::duration<double> _lastDrawnFrame{};
};

} // namespace Engine
