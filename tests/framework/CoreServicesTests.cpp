/*
 * Covers the small services that the rest of the game leans on: reactive variables, commands,
 * logging, input locks, timers and the writing of times and amounts. Most tests use a whole game,
 * left unstarted where configuration or the calendar must be set first or where the time before
 * the start is the subject. The others need only a variable or a bare rig.
 */
#include "engine/Localization/Localization.h"
#include "framework/Currency/Commands/CurrencyCommands.h"
#include "framework/Input/IInputService.h"
#include "framework/Logging/ILoggingService.h"
#include "framework/Modules/Utils/MathUtils.h"
#include "framework/Reactive/ReactiveVariable.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Time/ITimerService.h"
#include "framework/Time/TimeUtils.h"
#include "tests/game/support/Autopilot.h"
#include "tests/game/support/Game.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Korvane;
using namespace Testing;
using testing::ElementsAre;
using testing::EndsWith;

TEST(ReactiveVariable, AListenersOwnWriteDoesNotChangeWhatTheOthersAreTold)
{
    ReactiveVariable<int> variable;
    std::vector<int> heard;
    const Subscription writer = variable.Subscribe([&](int value) { value == 1 ? variable.Set(2) : void(); });
    const Subscription listener = variable.Subscribe([&](int value) { heard.push_back(value); });
    // The writer hears 1 first and sets 2 from inside the call, so the listener is told 2 before
    // the outer round reaches it. That round still brings it the 1 it began with.
    variable.Set(1);
    variable.Set(2);
    EXPECT_THAT(heard, ElementsAre(2, 1, 2));
}

TEST(Commands, NoneIsHandledBeforeTheStartAndAFailedOneIsLoggedWithItsFields)
{
    Game game({.start = false});
    game.Launch();
    EXPECT_FALSE(game.Send(AddCurrencyCommand{"coins", 1, "early"}));
    game.Start();
    EXPECT_TRUE(game.Send<ICommand>(TypedCommand(AddCurrencyCommand{"coins", 2, "stored"})));
    // The balance is 2 and not 3: the command sent before the start was refused, not kept for
    // later.
    EXPECT_EQ(game.Balance("coins"), 2);

    EXPECT_FALSE(game.Send(AddCurrencyCommand{"shells", 3, "test"}));
    EXPECT_THAT(
        game.TakeErrors(),
        ElementsAre(EndsWith("[COMMAND PROCESSOR] Exception while processing command: Korvane::AddCurrencyCommand\n\n"
                             "Id = shells\nAmount = 3\nSource = test\n\n\nStacktrace: \n\n"
                             "Exception message: there is no currency \"shells\"")));
}

TEST(Commands, AHandlerThatGoesRemovesOnlyItselfAndNotTheOneThatTookItsPlace)
{
    struct Counting final : ICommandHandler<AddCurrencyCommand>
    {
        bool Handle(const AddCurrencyCommand&) override { return ++handled, true; }
        int handled = 0;
    };
    Game game;
    ICommandProcessor& processor = game.Get<ICommandProcessor>();
    Counting first, second;
    processor.RegisterHandler(first);
    processor.RegisterHandler(second);
    // The second handler has replaced the first, so taking the first away must leave the second in
    // place.
    processor.UnregisterHandler(first);
    EXPECT_TRUE(game.Send(AddCurrencyCommand{"coins", 1, "test"}));
    EXPECT_EQ(first.handled, 0);
    EXPECT_EQ(second.handled, 1);

    processor.UnregisterHandler(second);
    // The game's own handler does not come back once its replacement is gone, so the command finds
    // nobody.
    EXPECT_FALSE(game.Send(AddCurrencyCommand{"coins", 1, "test"}));
}

TEST(Logging, OnlyPlainMessagesAreFilteredAndByTheExactSender)
{
    Game game({.start = false});
    game.AddAsset("Configuration/Logging Configuration.json",
                  R"({"allEnabledByDefault": false, "enabledLogs": ["Ours"]})");
    game.Launch();
    game.Frames(2);
    ILoggingService& logging = game.Get<ILoggingService>();
    logging.Log("one", "Ours");
    // Differs from the enabled sender only in case and is dropped. The warning below comes from a
    // sender that isn't enabled and is written all the same.
    logging.Log("two", "OURS");
    logging.LogWarning("three", "Theirs");
    EXPECT_THAT(game.lines, ElementsAre("[2] [Ours] one", "[2] [THEIRS] three"));
}

TEST(InputService, LocksAreCountedAndWritesOutlastThem)
{
    Game game;
    TakeControl(game);
    IInputService& input = game.Get<IInputService>();
    input.LockInput();
    input.LockInput();
    input.Set("Look", {1, 2}, true);
    input.UnlockInput();
    // One of the two locks is still held, so the input reads as zero although a value was written.
    EXPECT_EQ(input.GetVector2("Look"), Vec2(0));
    input.UnlockInput();
    // The value written under the lock appears once the last lock is gone, scaled by 2.5 from (1,
    // 2).
    EXPECT_EQ(input.GetVector2("Look"), Vec2(2.5f, 5));
    EXPECT_THROW(input.GetBool("Fly"), std::logic_error);
}

TEST(Timers, TheDailyTimerRunsUntilASecondBeforeMidnightAndIsRecorded)
{
    Game game({.start = false});
    // Set before the start, because the daily timer begins then and records this moment.
    game.calendar.now = DateTime(2025, 3, 9, 23, 59, 50);
    game.Start();
    EXPECT_EQ(game.Get<ISavingService>().TryGetLong("DAILY_last_started_time"), game.calendar.now.Ticks());
    // From 23:59:50 to one second before midnight is 9 seconds: after 7 the timer still runs, and
    // 2 more end it.
    game.Run(7);
    EXPECT_TRUE(game.Get<ITimerService>().GetDailyTimer()->IsRunning());
    game.Run(2);
    EXPECT_EQ(game.Get<ISavingService>().TryGetBool("DAILY_was_ended"), true);
}

TEST(Texts, TimesAndAmountsAreWrittenAsPlayersReadThem)
{
    Rig rig;
    const auto time = [&](float seconds, TimerFormat format)
    { return TimeUtils::ConvertTimeToString(seconds, format, rig.Get<Localization>()); };
    // ConvertTimeToString rounds seconds up, so 59.2 becomes a full minute, and negative times
    // read as zero. Hours run on past 24: 90061 seconds are 25:01:01. The format without hours
    // leaves them out, so 3725 seconds give 02min 05s. IdleRound cuts off instead of rounding,
    // which makes 2,399,000 into 2.3M, and leaves -5000 unshortened.
    const std::pair<std::string, const char*> cases[] = {
        {time(59.2f, TimerFormat::MM_SS), "01:00"},
        {time(-0.5f, TimerFormat::MM_SS), "00:00"},
        {time(90061, TimerFormat::HH_MM_SS), "25:01:01"},
        {time(3725, TimerFormat::HHh_MMmin), "01h 02min"},
        {time(3725, TimerFormat::MMmin_SSs), "02min 05s"},
        {MathUtils::ConvertFloatToStringTimer(65.7f), "01:05"},
        {MathUtils::IdleRound(-5000), "-5000"},
        {MathUtils::IdleRound(1050), "1K"},
        {MathUtils::IdleRound(2'399'000), "2.3M"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}
