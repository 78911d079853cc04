/*
 * Declares the service that registers, opens and closes screens. Each registration is an Entry,
 * copied into the list of all screens, the map by name and, while open, the list of open screens;
 * the serial is what links the copies. An entry's four lock flags mean something only in the list
 * of open screens.
 */
#pragma once

#include "engine/Container/Lifecycle.h"
#include "engine/Scene/Handle.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/UI/IUIService.h"

namespace Engine
{
class Renderer;
}

namespace Korvane
{

class ICommandProcessor;
class IEnvironmentService;
class IInputService;
class IPauseService;
class ISavingService;
class UIRoot;

class UIService final : public IUIService, public Engine::IInitializable
{
public:
    UIService(ILoggingService& loggingService, IEnvironmentService& environmentService, IPauseService& pauseService,
              IInputService& inputService, UIRoot& uiRoot, ISavingService& savingService,
              ICommandProcessor& commandProcessor, Engine::Renderer& renderer);

    void Initialize() override;

    const ReactiveVariable<bool>& IsScreenOpened() const override { return _isScreenOpened; }
    void RegisterScreen(UIScreen& screen, const std::string& name, int layer) override;
    void UnregisterScreen(const std::string& name) override;
    void OpenScreen(const std::string& name, const IUIArguments* arguments) override;
    UIScreen& GetScreen(const std::string& name) const override;
    void CloseCurrentScreen() override;
    void CloseAllNonHUDScreens() override;

    // The layer calls are not part of IUIService, and the two that close do not spare screens that
    // are `CantBeClosed`.
    void OpenLayer(int layer);
    void CloseLayer(int layer);
    void CloseAllScreensNotInLayer(int layer);

private:
    /// Everything is kept here and not read from the screen, which may be destroyed before it is unregistered.
    struct Entry
    {
        // Counted from 1, as `_lastSerial` is raised before use, so no registered screen has 0.
        int serial = 0;
        Engine::Handle<UIScreen> screen;
        int layer = 0;
        bool locksInput = false;
        bool hidesHud = false;
        bool pausesGame = false;
        bool hidesFog = false;
    };

    // Takes a copy, as it fills in the flags before storing the entry.
    void OnScreenOpened(Entry entry);
    void OnScreenClosed(int serial);
    // Tells whether the screen was open, and recounts the locks if it was.
    bool DropOpened(int serial);
    void CheckLocks();
    /// Closes those of `candidates` that `closes` picks, in that order.
    void CloseScreens(std::vector<Entry> candidates, const std::function<bool(const Entry&)>& closes);
    std::vector<Entry> NewestFirst() const { return {_openedScreens.rbegin(), _openedScreens.rend()}; }
    std::vector<Entry> ScreensOf(int layer) const;

    Logger _logger;
    IEnvironmentService& _environmentService;
    IPauseService& _pauseService;
    IInputService& _inputService;
    Engine::Handle<UIRoot> _uiRoot;
    ISavingService& _savingService;
    ICommandProcessor& _commandProcessor;
    Engine::Renderer& _renderer;

    /// In order of registration, and of opening.
    std::vector<Entry> _screenInstances;
    std::vector<Entry> _openedScreens;
    std::map<std::string, Entry> _nameScreenMap;
    // Keyed by serial, not by layer; HUD screens have none.
    std::map<int, Engine::Subscriptions> _callbacksMap;
    int _lastSerial = 0;
    ReactiveVariable<bool> _isScreenOpened;

    // What is applied at present. CheckLocks compares these with what the open screens ask for and
    // acts only on a difference.
    bool _inputLocked = false;
    bool _hudHided = false;
    bool _gamePaused = false;
    bool _fogHidden = false;
    // Holds the fog's state from before it was hidden, and matters only while `_fogHidden` is
    // true.
    bool _fogWasEnabled = false;
};

} // namespace Korvane
