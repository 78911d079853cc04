/*
 * Plays the game with random acts from a seeded monkey. It checks that play raises no errors and
 * can be resumed, that two runs with one seed match frame by frame, and that a game killed in play
 * starts again with its last save. Each test hooks the frame: to add up time, to hash positions or
 * to number saves. The kill test plays in a forked child, which shares with the parent a counter
 * in mapped memory and the storage that the game saves to.
 */
#include "engine/Device/Preferences.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/World.h"
#include "framework/Notification/AlarmService.h"
#include "framework/Purchases/Data/PurchaseConfiguration.h"
#include "framework/Saving/ISavingService.h"
#include "framework/Shop/Logic/ShopAlarms.h"
#include "framework/Skins/Data/SkinSlot.h"
#include "tests/game/support/Monkey.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Korvane;
using namespace Testing;

const int Seed = FromEnvironment("TAMBERLO_SEED", 1);

// The purchase groups come from the configuration of the running game, so the game must be started
// first. An id may have no alarm; the caller passes over those.
std::vector<std::string> Badges(Game& game)
{
    std::vector<std::string> ids = {ShopAlarms::Shop, SkinAlarms::All};
    for (const auto& slot : EnumNames(SkinSlot{}))
        ids.push_back(SkinAlarms::Of(slot.value));
    for (const PurchaseGroup& group : game.Get<IConfigurationProvider>().Get<PurchaseConfiguration>().purchaseGroups)
        ids.push_back(ShopAlarms::OfGroup(group.id));
    return ids;
}

TEST(Endurance, AMonkeyBreaksNothingAndCanAlwaysGetBackToRunning)
{
    Game game({.mobile = true, .start = false});
    game.asksForDailyBonus = true;
    game.Start();
    double played = 0;
    // Time is added up from the game's own frames, so the amount played does not depend on how
    // fast the machine is.
    game.aroundFrame = [&](const auto& frame)
    {
        frame();
        played += game.frameSeconds;
    };

    Monkey monkey(game, Seed);
    while (played < FromEnvironment("TAMBERLO_MONKEY_SECONDS", 90))
    {
        SCOPED_TRACE(fmt::format("after {:.0f} s", played));
        for (int act = 0; act < 40; ++act)
        {
            monkey.Act();
            // Errors are taken after each act, so a failure points to the act just made.
            ASSERT_THAT(game.TakeErrors(), testing::IsEmpty());
            for (const char* currency : {"coins", "gems", "skip_ad"})
                ASSERT_GE(game.Balance(currency), 0) << currency;
            for (const std::string& badge : Badges(game))
                if (const auto* alarm = game.Get<IAlarmService>().GetAlarm(badge))
                {
                    ASSERT_GE(alarm->Value(), 0) << badge;
                }
        }
        ASSERT_TRUE(monkey.GetBackToRunning());
        game.lines.clear();
    }
}

// Folds the exact bytes of each active object's position into the hash, parents before children.
// There is no tolerance: a difference in the last bit counts. Multiplying by 31 makes the order of
// objects matter too. An inactive object is left out with all its children.
void AddPositions(std::span<Object* const> objects, std::size_t& hash)
{
    for (const Object* object : objects)
        if (object->IsActive())
        {
            const Vec3 position = object->Position();
            hash =
                hash * 31 + std::hash<std::string_view>()({reinterpret_cast<const char*>(&position), sizeof position});
            AddPositions(object->Children(), hash);
        }
}

TEST(Endurance, TheSameSeedAndInputGiveTheSameStateFrameByFrame)
{
    const auto play = [](std::vector<std::size_t>& frames)
    {
        Game game({.mobile = true});
        // Each frame appends a hash that starts at zero and is filled in place. The hook is set
        // before the autopilot moves, so the frames of that crossing are compared as well and
        // count towards the 1500.
        game.aroundFrame = [&](const auto& frame)
        {
            frame();
            AddPositions(game.Get<World>().Roots(), frames.emplace_back());
        };
        Autopilot(game).CrossElement();
        Monkey monkey(game, Seed);
        while (std::ssize(frames) < FromEnvironment("TAMBERLO_REPLAY_FRAMES", 1500))
            monkey.Act();
        game.Quit();
        return game.Get<Preferences>().GetString("SaveData");
    };
    std::vector<std::size_t> first, second;
    EXPECT_EQ(play(first), play(second));
    // If every frame of the first run is matched, this is the end of the first list and its index
    // equals the size. If the runs part at index 700, the failure shows 700 against the size.
    const auto parting = std::mismatch(first.begin(), first.end(), second.begin(), second.end()).first;
    EXPECT_EQ(parting - first.begin(), std::ssize(first)) << "is the first frame that differs";
}

/// Numbers each save, and tells the number once the save is complete.
[[noreturn]] void PlayUntilKilled(Game& game, std::uint64_t seed, std::atomic<std::int64_t>& completed) noexcept
{
    // The child plays in an endless loop. Should a failed assertion end the test before the kill,
    // the child still dies with the thread that forked it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    game.Start();
    game.aroundFrame = [&](const auto& frame)
    {
        frame();
        // The counter rises only after the save returns, so the stored number is either the
        // counter or one more. With the counter at 7, a kill after save 8 but before the increment
        // leaves 8 in the store and 7 in the counter.
        game.Get<ISavingService>().SetLong("NUMBER", completed + 1);
        game.Get<ISavingService>().Save();
        ++completed;
    };
    Monkey monkey(game, seed);
    monkey.restarts = false;
    while (true)
        monkey.Act();
}

TEST(Endurance, AKilledGameStartsAgainWithItsLastCompleteSave)
{
    // Memory mapped as shared stays common to both processes after a fork. An ordinary variable
    // would be copied, and the parent would wait for a count that never moved.
    void* shared =
        mmap(nullptr, sizeof(std::atomic<std::int64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    auto& completed = *new (shared) std::atomic<std::int64_t>(0);
    Game game({.mobile = true, .start = false});
    Random random(Seed);

    for (int round = 0; round < FromEnvironment("TAMBERLO_KILLS", 3); ++round)
    {
        // At least one more save must complete in each round: from a counter of 40, the kill comes
        // once it has reached something from 41 to 140.
        const std::int64_t doom = completed + 1 + random.Index(100);
        const pid_t player = fork();
        ASSERT_NE(player, -1);
        if (player == 0)
            PlayUntilKilled(game, Seed + round, completed);
        while (completed < doom)
        {
            // With WNOHANG the result is 0 while the child runs. Without this check the loop would
            // wait forever on a child that had died.
            ASSERT_EQ(waitpid(player, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(random.Index(3000)));
        }
        kill(player, SIGKILL);
        // Waits until the child is gone, so that it cannot write while the parent starts on the
        // same storage.
        waitpid(player, nullptr, 0);

        game.Rebuild();
        game.Start();
        // The kill may fall between a save and the telling of it.
        const std::int64_t found = game.Get<ISavingService>().TryGetLong("NUMBER").value_or(0);
        ASSERT_THAT(found - completed, testing::AnyOf(0, 1)) << "in round " << round;
        // Takes over a save that landed but was not told, so that the next child numbers on from
        // it and the difference stays 0 or 1.
        completed = found;
        game.Quit();
        game.lines.clear();
    }
    munmap(shared, sizeof completed);
}

} // namespace
} // namespace Tamberlo
