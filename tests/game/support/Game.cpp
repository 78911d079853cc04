/*
 * Drives a whole game for a test: launches it, runs until loading ends, finds objects by name and
 * presses them. Launch writes the stored answers that keep questions away, Start launches only
 * when that is still to be done, and Quit clears that mark so that the next Start launches anew.
 * Clicking and reading text go through Find, so an absent or inactive object ends in an exception,
 * not a null pointer.
 */
#include "tests/game/support/Game.h"

#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"
#include "framework/Currency/Logic/ICurrencyService.h"
#include "framework/Rate/RatePopupHandler.h"
#include "framework/Saving/ISavingService.h"
#include "framework/UI/IUIService.h"
#include "framework/UI/LoadingView.h"
#include "game/Bootstrap/GameLifetimeScope.h"
#include "services/Consent/StoredConsent.h"
#include "tests/support/Pointing.h"

namespace Testing
{
using namespace Engine;
using namespace Korvane;

namespace
{

// Searches depth first, a parent before its children. Each part of a path may lie at any depth
// below the one before: "A/B" also finds A > Panel > B. An A without a B does not end the search,
// which goes on below it and then among its siblings. An inactive object hides its whole subtree.
Object* FindActive(std::span<Object* const> objects, std::string_view path)
{
    const std::size_t slash = path.find('/');
    for (Object* object : objects)
    {
        if (!object->IsActive())
            continue;
        Object* match = nullptr;
        if (object->Name() == path.substr(0, slash))
            match = slash == std::string_view::npos ? object : FindActive(object->Children(), path.substr(slash + 1));
        if (match || (match = FindActive(object->Children(), path)))
            return match;
    }
    return nullptr;
}

} // namespace

Game::Game(const GameOptions& options)
    : Rig(
          [&](ApplicationSettings& settings)
          {
              settings.device.isMobile = options.mobile;
              if (options.adjust)
                  options.adjust(settings);
          }),
      _asksQuestions(options.asksQuestions)
{
    if (options.start)
        Start();
}

void Game::Launch()
{
    _launched = true;
    // The tests are written against our own ads and analytics, whichever the game is published with.
    Tamberlo::GameLifetimeScope::Launch(App(), Services::RegisterHouseAdsAndAnalytics);
    // Read at each launch, so a test must set the flag before Launch or Restart. The claim carries
    // the test calendar's time.
    if (!asksForDailyBonus)
        Get<ISavingService>().SetLong("DAILY_BONUS_LAST_CLAIMED", calendar.Now().Ticks());
    if (_asksQuestions)
        return;
    Get<Services::StoredConsent>().Store(true);
    Get<ISavingService>().SetBool(RatePopupHandler::IsGameRatedKey, true);
}

void Game::Start()
{
    if (!_launched)
        Launch();
    if (!RunUntil([this] { return !Get<LoadingView>().IsShown(); }, 30))
        throw std::runtime_error("the game did not start");
}

void Game::Quit()
{
    // Paused while the old game still stands to react, since Rebuild comes next.
    Get<Device>().SetPaused(true);
    Rebuild();
    _launched = false;
}

void Game::Restart()
{
    Quit();
    Start();
}

Object* Game::TryFind(std::string_view path)
{
    return FindActive(Get<World>().Roots(), path);
}

Object& Game::Find(std::string_view path)
{
    Object* object = TryFind(path);
    if (!object)
        throw std::runtime_error(fmt::format("no active object is called \"{}\"", path));
    return *object;
}

void Game::Click(std::string_view path)
{
    // The wait comes before the search, so a widget that appears meanwhile is found too.
    Run(0.5f);
    Testing::Click(*this, Find(path));
}

std::string Game::TextOf(std::string_view path)
{
    const Text* text = Find(path).GetInChildren<Text>();
    return text ? text->GetText() : "";
}

void Game::WatchAd()
{
    // With that screen closed, an ad is taken to be under way already.
    if (IsOpen(ScreenIds::RewardedAd))
        Click("Watch Ad");
    if (!RunUntil([this] { return TryFind("Close Ad"); }, 20))
        throw std::runtime_error("no ad was shown");
    Click("Close Ad");
}

bool Game::IsOpen(const std::string& screenId)
{
    return Get<IUIService>().GetScreen(screenId).IsOpen();
}

std::int64_t Game::Balance(const std::string& currencyId)
{
    return Get<ICurrencyService>().GetCurrencyAmount(currencyId);
}

} // namespace Testing
