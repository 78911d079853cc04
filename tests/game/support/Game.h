#pragma once

#include "framework/Commands/ICommandProcessor.h"
#include "tests/support/Rig.h"

namespace Testing
{

struct GameOptions
{
    bool mobile = false;
    /// False leaves the game unlaunched, for a test that first changes its assets, calendar or preferences.
    bool start = true;
    std::function<void(Engine::ApplicationSettings&)> adjust;
    /// Otherwise the player has consented and rated already, and neither question gets in the way.
    bool asksQuestions = false;
};

/// The whole game in a temporary folder.
class Game : public Rig
{
public:
    explicit Game(const GameOptions& options = {});

    /// Builds the root scope, and runs no frame.
    void Launch();
    /// Launches if need be, and runs until the loading view is gone.
    void Start();
    /// Quits as closing the window does, and leaves the game ready to be started again.
    void Quit();
    void Restart();

    template <class Command>
    bool Send(const Command& command)
    {
        return Get<Korvane::ICommandProcessor>().Process(command);
    }

    /// The first active object of that name anywhere; "A/B" is the B below A. `Find` throws when there is none.
    Engine::Object* TryFind(std::string_view path);
    Engine::Object& Find(std::string_view path);
    /// Clicks that widget with the pointer, once whatever is popping in has settled.
    void Click(std::string_view path);
    /// The text on, or first below, that object.
    std::string TextOf(std::string_view path);

    /// Chooses the ad on the rewarded-ad screen, if that is open, waits for the house ad to end and closes it.
    void WatchAd();

    bool IsOpen(const std::string& screenId);
    std::int64_t Balance(const std::string& currencyId);

    /// Otherwise the day's bonus has been taken at every launch, and its screen does not get in the way.
    bool asksForDailyBonus = false;

private:
    bool _asksQuestions;
    bool _launched = false;
};

} // namespace Testing
