/*
 * Tracks registered and open screens, and derives from the open ones whether input is locked, the
 * HUD hidden, the game paused and the fog off. The service calls a screen's Open or Close, the
 * screen emits its signal, and OnScreenOpened or OnScreenClosed updates the list, so a screen that
 * closes itself takes the same path. HUD screens are not subscribed to and never enter the list of
 * open screens.
 */
#include "framework/UI/UIService.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Render/Renderer.h"
#include "framework/Ads/Commands/AdCommands.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Environment/IEnvironmentService.h"
#include "framework/Input/IInputService.h"
#include "framework/Modules/Utils/TextUtils.h"
#include "framework/Pause/PauseService.h"
#include "framework/Saving/ISavingService.h"
#include "framework/UI/UIRoot.h"

namespace Korvane
{
using namespace Engine;

namespace
{

const Vec2 MobileReferenceResolution{1080, 1920};
const Vec2 PcReferenceResolution{1920, 1080};

/// Records whether an effect is wanted, and tells whether that is a change.
bool Switch(bool& applied, bool wanted)
{
    // `std::exchange` stores the new state and returns the old one, so the result is true only on
    // a flip.
    return std::exchange(applied, wanted) != wanted;
}

} // namespace

UIService::UIService(ILoggingService& loggingService, IEnvironmentService& environmentService,
                     IPauseService& pauseService, IInputService& inputService, UIRoot& uiRoot,
                     ISavingService& savingService, ICommandProcessor& commandProcessor, Renderer& renderer)
    : _logger(loggingService, "UI CONTROLLER"),
      _environmentService(environmentService),
      _pauseService(pauseService),
      _inputService(inputService),
      _uiRoot(&uiRoot),
      _savingService(savingService),
      _commandProcessor(commandProcessor),
      _renderer(renderer)
{
}

void UIService::Initialize()
{
    const bool mobile = _environmentService.IsMobile();
    _uiRoot->GetCanvas().SetReferenceResolution(mobile ? MobileReferenceResolution : PcReferenceResolution);
}

void UIService::RegisterScreen(UIScreen& screen, const std::string& name, int layer)
{
    // The serial tells registrations apart even under one name: the map then holds the newer,
    // while `_screenInstances` keeps both.
    const Entry entry{++_lastSerial, &screen, layer};
    _screenInstances.push_back(entry);
    _nameScreenMap[name] = entry;
    screen.GetObject().SetParent(&_uiRoot->GetLayer(layer));
    // Returns before the subscriptions, so when CheckLocks closes or opens the HUD, nothing is
    // saved and no interstitial is requested.
    if (layer == HudLayer)
        return screen.Open(nullptr);

    // Switched off directly and not through Close, so OnClosed is not emitted.
    screen.GetObject().SetActive(false);
    // Captures the entry with its flags still false; OnScreenOpened fills them in on its own copy.
    _callbacksMap[entry.serial] += screen.OnOpened.Subscribe([this, entry] { OnScreenOpened(entry); });
    _callbacksMap[entry.serial] += screen.OnClosed.Subscribe([this, entry] { OnScreenClosed(entry.serial); });
}

void UIService::UnregisterScreen(const std::string& name)
{
    const auto removed = _nameScreenMap.extract(name);
    if (!removed)
        return;
    // The extracted node owns the entry, so the reference holds though the map has let go of it.
    const Entry& entry = removed.mapped();
    std::erase_if(_screenInstances, [&](const Entry& each) { return each.serial == entry.serial; });
    _callbacksMap.erase(entry.serial);
    if (entry.screen)
        entry.screen->GetObject().Destroy();
    // DropOpened gives back the screen's locks. Unlike OnScreenClosed, this path neither saves nor
    // requests an interstitial.
    if (DropOpened(entry.serial))
        _isScreenOpened.Set(!_openedScreens.empty());
}

void UIService::OpenScreen(const std::string& name, const IUIArguments* arguments)
{
    // Tested first because GetScreen throws for an unknown name.
    if (!_nameScreenMap.contains(name))
        return _logger.LogError("Trying to open unregistered screen {0}", name);
    _logger.Log("Opening screen {0}", name);
    GetScreen(name).Open(arguments);
}

UIScreen& UIService::GetScreen(const std::string& name) const
{
    const auto found = _nameScreenMap.find(name);
    if (found == _nameScreenMap.end())
        throw std::logic_error(fmt::format("there is no screen \"{}\"", name));
    return *found->second.screen;
}

void UIService::CloseCurrentScreen()
{
    // Only the screen opened last is considered; if it is `CantBeClosed`, those opened before it
    // stay open too.
    if (!_openedScreens.empty())
        CloseScreens({_openedScreens.back()}, [](const Entry& entry) { return !entry.screen->CantBeClosed; });
}

void UIService::CloseAllNonHUDScreens()
{
    CloseScreens(NewestFirst(), [](const Entry& entry) { return !entry.screen->CantBeClosed; });
}

void UIService::OpenLayer(int layer)
{
    const std::vector<Entry> screens = ScreensOf(layer);
    // CheckLocks opens the HUD layer by itself, so that layer is not logged, and having no screens
    // there is no error.
    if (layer != HudLayer && screens.empty())
        _logger.LogError("Trying to open unregistered layer {0}", layer);
    else if (layer != HudLayer)
        _logger.Log("Opening layer {0}", layer);
    for (const Entry& entry : screens)
        if (entry.screen)
            entry.screen->Open(nullptr);
}

void UIService::CloseLayer(int layer)
{
    // HUD screens are closed directly below, as they are never in `_openedScreens`, from which
    // NewestFirst draws.
    if (layer != HudLayer)
        return CloseScreens(NewestFirst(), [layer](const Entry& entry) { return entry.layer == layer; });
    for (const Entry& entry : ScreensOf(HudLayer))
        if (entry.screen)
            entry.screen->Close();
}

void UIService::CloseAllScreensNotInLayer(int layer)
{
    // Goes from the oldest to the newest, and closes `CantBeClosed` screens as well.
    CloseScreens(_openedScreens, [layer](const Entry& entry) { return entry.layer != layer; });
}

void UIService::OnScreenOpened(Entry entry)
{
    // Opening an open screen emits again; the repeat is dropped here, so the screen is listed once
    // and nothing is saved a second time.
    for (const Entry& opened : _openedScreens)
        if (opened.serial == entry.serial)
            return;
    // The flags are copied at opening, so changing them on an open screen has no effect until it
    // is closed and opened again.
    entry.locksInput = entry.screen->LockMove;
    entry.hidesHud = entry.screen->HideHUD;
    entry.pausesGame = entry.screen->PauseGame;
    entry.hidesFog = entry.screen->HideFog;
    // Has to come before CheckLocks, which counts the entries of this list.
    _openedScreens.push_back(entry);
    _isScreenOpened.Set(true);
    CheckLocks();
    _savingService.Save();
}

void UIService::OnScreenClosed(int serial)
{
    // A screen that was not open can emit OnClosed too; it then causes neither a save nor an
    // interstitial.
    if (!DropOpened(serial))
        return;
    _savingService.Save();
    _isScreenOpened.Set(!_openedScreens.empty());
    // Comes last, when the locks and `_isScreenOpened` already reflect the closing.
    _commandProcessor.Process(RequestInterstitialCommand{"UI_CLOSE"});
}

bool UIService::DropOpened(int serial)
{
    const bool wasOpen = std::erase_if(_openedScreens, [=](const Entry& entry) { return entry.serial == serial; }) > 0;
    if (wasOpen)
        CheckLocks();
    return wasOpen;
}

void UIService::CheckLocks()
{
    // Counted afresh from the open screens, so no order of opening and closing can leave an effect behind.
    const auto count = [this](bool Entry::*flag)
    { return std::count_if(_openedScreens.begin(), _openedScreens.end(), std::mem_fn(flag)); };

    // With two open screens that lock input, closing one takes the count from 2 to 1 and changes
    // nothing; closing the other takes it to 0 and unlocks.
    if (Switch(_inputLocked, count(&Entry::locksInput) > 0))
        _inputLocked ? _inputService.LockInput() : _inputService.UnlockInput();
    if (Switch(_hudHided, count(&Entry::hidesHud) > 0))
        _hudHided ? CloseLayer(HudLayer) : OpenLayer(HudLayer);
    if (Switch(_gamePaused, count(&Entry::pausesGame) > 0))
        _gamePaused ? _pauseService.Pause() : _pauseService.Resume();
    // Hiding turns the fog off and keeps its former state; the way back restores that state. Fog
    // that was on goes to false and then to true, while fog that was off stays off.
    if (Switch(_fogHidden, count(&Entry::hidesFog) > 0))
        _fogWasEnabled = std::exchange(_renderer.environment.fog.enabled, !_fogHidden && _fogWasEnabled);

    using TextUtils::Flag;
    _logger.Log("HUDC: {0} | HUD: {1} | ILC: {2} | IL: {3} GPC: {4} | GP: {5}", count(&Entry::hidesHud),
                Flag(_hudHided), count(&Entry::locksInput), Flag(_inputLocked), count(&Entry::pausesGame),
                Flag(_gamePaused));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as closing a screen changes the list it came from.
void UIService::CloseScreens(std::vector<Entry> candidates, const std::function<bool(const Entry&)>& closes)
{
    // Closing one screen may close or destroy a later candidate, so each is tested when its turn
    // comes.
    for (const Entry& entry : candidates)
        if (entry.screen && entry.screen->IsOpen() && closes(entry))
            entry.screen->Close();
    _isScreenOpened.Set(!_openedScreens.empty());
}

std::vector<UIService::Entry> UIService::ScreensOf(int layer) const
{
    // A copy, so callers can loop over it even if opening or closing a screen changes the
    // registrations.
    std::vector<Entry> screens = _screenInstances;
    std::erase_if(screens, [layer](const Entry& entry) { return entry.layer != layer; });
    return screens;
}

} // namespace Korvane
