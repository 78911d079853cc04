#include "engine/Core/Json.h"
#include "engine/Core/Random.h"
#include "tests/game/support/Monkey.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <thread>

namespace Tamberlo
{
namespace
{

using namespace Engine;
using namespace Testing;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::seconds LongestStart(90);
/// How long a round is played before the kill, at most.
constexpr int LongestPlayMilliseconds = 4000;
constexpr const char* SaveFile = "preferences.json";

std::filesystem::path GamePath()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tamberlo";
}

std::string ReadFile(const std::filesystem::path& path)
{
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

struct Save
{
    /// The save document as the game stored it; empty when there is no save yet.
    std::string text;
    /// In the game's clock ticks.
    std::int64_t timestamp = 0;
};

/// Throws when the preference file is not a whole document holding a whole save.
Save ReadSave(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        return {};
    const Json preferences = Json::Parse(ReadFile(file));
    if (!preferences.IsObject())
        throw std::runtime_error("the preferences are not an object");
    // The store may hold other preferences before the first save.
    const Json* text = preferences.Find("SaveData");
    if (!text)
        return {};
    if (text->AsString().empty())
        throw std::runtime_error("the save was emptied");
    const Json save = Json::Parse(text->AsString());
    const Json* timestamp = save.IsObject() ? save.Find("timestamp") : nullptr;
    if (!timestamp)
        throw std::runtime_error("the save has no timestamp");
    return {text->AsString(), timestamp->AsInteger()};
}

/// An X server of its own, so that the game has a window to take a player's keys and clicks in.
class VirtualDisplay
{
public:
    VirtualDisplay()
    {
        std::array<int, 2> pipe{};
        if (pipe2(pipe.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        _server.emplace(
            // Without -noreset it would start afresh each time the game is killed, and turn away whoever came
            // meanwhile.
            ChildLaunch{
                .arguments = {"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"},
                .passedDescriptor = pipe[1]});
        close(pipe[1]);
        // The server writes the number that it has found free once it takes connections.
        std::string number;
        pollfd reading{.fd = pipe[0], .events = POLLIN, .revents = 0};
        for (char letter = 0; letter != '\n' && poll(&reading, 1, 30'000) > 0 && read(pipe[0], &letter, 1) == 1;)
            if (std::isdigit(letter))
                number += letter;
        close(pipe[0]);
        if (number.empty())
            throw std::runtime_error("Xvfb did not start; the tests need the packages xvfb and xdotool");
        _name = ":" + number;
    }

    const std::string& Name() const { return _name; }

private:
    std::optional<ChildProcess> _server;
    std::string _name;
};

/// Presses keys and clicks at random, as someone who has never seen the game would.
class Player
{
public:
    Player(const VirtualDisplay& display, std::uint64_t seed) : _display("DISPLAY=" + display.Name()), _random(seed) {}

    void Act()
    {
        const int roll = _random.Index(100);
        if (roll < 35)
            Press({"mousemove", Anywhere(1280), Anywhere(720), "click", "1"});
        else if (roll < 70)
            Toggle(MoveKeys[_random.Index(MoveKeys.size())]);
        else if (roll < 90)
            Press({"key", "space"});
        else
            Press({"mousemove", Anywhere(1280), Anywhere(720), "mousedown", "1", "mousemove", Anywhere(1280),
                   Anywhere(720), "mouseup", "1"});
    }

    /// Milliseconds to the next act.
    int Pause() { return 20 + _random.Index(180); }

    /// The server keeps a key down across a kill, and the next game would take it as held.
    void LetGo()
    {
        for (const std::string& key : std::exchange(_held, {}))
            Press({"keyup", key});
    }

private:
    static constexpr std::array<const char*, 6> MoveKeys = {"w", "w", "a", "d", "s", "Up"};

    std::string Anywhere(int size) { return std::to_string(_random.Index(size)); }

    void Toggle(const std::string& key)
    {
        const auto held = std::find(_held.begin(), _held.end(), key);
        Press({held == _held.end() ? "keydown" : "keyup", key});
        if (held == _held.end())
            _held.push_back(key);
        else
            _held.erase(held);
    }

    void Press(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "xdotool");
        if (const int status = RunToEnd({.arguments = arguments, .environment = {_display}}); status != 0)
            throw std::runtime_error(fmt::format("{} ended with {}; the tests need the packages xvfb and xdotool",
                                                 fmt::join(arguments, " "), status));
    }

    std::string _display;
    Random _random;
    std::vector<std::string> _held;
};

/// Reads the save whenever another is put in place, so that each is seen to be whole the moment it lands.
class SaveWatch
{
public:
    explicit SaveWatch(const std::filesystem::path& folder)
        : _folder(folder), _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (_descriptor < 0 || inotify_add_watch(_descriptor, folder.c_str(), IN_MOVED_TO | IN_MODIFY) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    SaveWatch(const SaveWatch&) = delete;
    ~SaveWatch() { close(_descriptor); }

    /// Takes in what happens for that long, and calls `onWriting` the moment that a save is seen under way.
    void Poll(int milliseconds, const std::function<void()>& onWriting = {})
    {
        const auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
        pollfd waiting{.fd = _descriptor, .events = POLLIN, .revents = 0};
        do
            TakeEvents(onWriting);
        while (poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(0, (end - Clock::now()) / 1ms))) > 0);
    }

    /// The newest save that has been seen whole.
    std::int64_t newest = 0;
    int saves = 0;
    std::vector<std::string> faults;

private:
    void TakeEvents(const std::function<void()>& onWriting)
    {
        alignas(inotify_event) std::array<char, 16384> events{};
        for (ssize_t size; (size = read(_descriptor, events.data(), events.size())) > 0;)
            for (ssize_t at = 0; at < size;)
            {
                const auto& event = *reinterpret_cast<const inotify_event*>(events.data() + at);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event.len);
                const std::string name = event.len ? event.name : "";
                if (name == SaveFile && (event.mask & IN_MODIFY))
                    faults.push_back("the save was written in place");
                else if (name == std::string(SaveFile) + ".new" && (event.mask & IN_MODIFY) && onWriting)
                    onWriting();
                else if (name == SaveFile && (event.mask & IN_MOVED_TO))
                    TakeNewSave();
            }
    }

    void TakeNewSave()
    {
        ++saves;
        try
        {
            newest = std::max(newest, ReadSave(_folder / SaveFile).timestamp);
        }
        catch (const std::runtime_error& error)
        {
            faults.push_back(fmt::format("a save landed torn: {}", error.what()));
        }
    }

    std::filesystem::path _folder;
    int _descriptor;
};

/// Plays until the game has loaded the course, and returns what it logged on the way.
std::string PlayUntilTheCourse(ChildProcess& game, const std::filesystem::path& log, Player& player, SaveWatch& watch)
{
    for (const auto giveUp = Clock::now() + LongestStart; Clock::now() < giveUp && !game.HasEnded();)
    {
        std::string text = ReadFile(log);
        if (text.find("Scene Lifetime Scope") != std::string::npos)
            return text;
        player.Act();
        watch.Poll(player.Pause());
    }
    throw std::runtime_error(fmt::format("the game did not reach the course; it logged:\n{}", ReadFile(log)));
}

TEST(Endurance, TheGameKilledAtAnyMomentOfPlayStartsAgainWithItsLastCompleteSave)
{
    const TemporaryFolder data;
    const std::filesystem::path folder = data.Path() / "Korvane" / "Tamberlo";
    std::filesystem::create_directories(folder);
    const VirtualDisplay display;
    const int seed = FromEnvironment("TAMBERLO_SEED", 1);
    Player player(display, seed);
    Random random(seed);
    SaveWatch watch(folder);
    const int kills = FromEnvironment("TAMBERLO_KILLS", 3);
    int killsWhileWriting = 0;
    int unfinishedLeft = 0;

    // Each start after a kill must find the save that was last put in place whole.
    for (int round = 0; round <= kills; ++round)
    {
        SCOPED_TRACE(fmt::format("start {}", round));
        const Save before = ReadSave(folder / SaveFile);
        const std::filesystem::path log = data.Path() / fmt::format("start-{}.log", round);
        ChildProcess game({.arguments = {GamePath().string()},
                           .environment = {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                                           "XDG_DATA_HOME=" + data.Path().string()},
                           .output = log});
        const std::string loaded = PlayUntilTheCourse(game, log, player, watch);
        EXPECT_THAT(loaded, testing::HasSubstr(before.text.empty() ? "Created new save data"
                                                                   : "Save string:\n" + before.text + "\n"));
        EXPECT_THAT(loaded, testing::Not(testing::HasSubstr("cannot be read")));
        if (round == kills)
            break;

        // A third of the kills come the moment that a save is seen under way, which is when one could be torn.
        const bool whileWriting = random.Index(3) == 0;
        bool isKilled = false;
        const auto kill = [&]
        {
            game.Kill(SIGKILL);
            isKilled = true;
        };
        const auto doom = Clock::now() + std::chrono::milliseconds(random.Index(LongestPlayMilliseconds));
        while (!isKilled && Clock::now() < (whileWriting ? doom + LongestStart : doom))
        {
            ASSERT_FALSE(game.HasEnded()) << "the game ended by itself:\n" << ReadFile(log);
            player.Act();
            watch.Poll(player.Pause(), whileWriting ? std::function<void()>(kill) : nullptr);
        }
        killsWhileWriting += isKilled;
        game.Kill(SIGKILL);
        player.LetGo();

        watch.Poll(0);
        ASSERT_THAT(watch.faults, testing::IsEmpty());
        const Save after = ReadSave(folder / SaveFile);
        ASSERT_GE(after.timestamp, watch.newest) << "an older save came back";
        unfinishedLeft += std::filesystem::exists(folder / (std::string(SaveFile) + ".new"));
    }
    EXPECT_GT(watch.saves, 0) << "the game never saved while it was played";
    std::cout << fmt::format("{} kills, {} of them while a save was being written, {} leaving one unfinished; {} saves "
                             "landed whole\n",
                             kills, killsWhileWriting, unfinishedLeft, watch.saves);
}

/// Whether the log has told that much within the time.
bool WaitForLine(ChildProcess& game, const std::filesystem::path& log, std::string_view line)
{
    for (const auto giveUp = Clock::now() + LongestStart; Clock::now() < giveUp && !game.HasEnded();
         std::this_thread::sleep_for(50ms))
        if (ReadFile(log).find(line) != std::string::npos)
            return true;
    return false;
}

TEST(Endurance, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstPlaying)
{
    const TemporaryFolder data;
    const auto launch = [&](const char* logName)
    {
        return std::make_unique<ChildProcess>(
            ChildLaunch{.arguments = {GamePath().string()},
                        .environment = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "XDG_DATA_HOME=" + data.Path().string()},
                        .output = data.Path() / logName});
    };
    std::unique_ptr<ChildProcess> first = launch("first.log");
    ASSERT_TRUE(WaitForLine(*first, data.Path() / "first.log", "Save string length"));

    const std::unique_ptr<ChildProcess> second = launch("second.log");
    for (const auto giveUp = Clock::now() + 20s; Clock::now() < giveUp && !second->HasEnded();)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(second->HasEnded()) << ReadFile(data.Path() / "second.log");
    EXPECT_NE(second->Wait(), 0);
    EXPECT_THAT(ReadFile(data.Path() / "second.log"), testing::HasSubstr("Tamberlo is already running"));
    EXPECT_THAT(ReadFile(data.Path() / "second.log"), testing::Not(testing::HasSubstr("Save string length")));
    EXPECT_FALSE(first->HasEnded());

    // A killed copy holds the folder no longer.
    first->Kill(SIGKILL);
    const std::unique_ptr<ChildProcess> third = launch("third.log");
    EXPECT_TRUE(WaitForLine(*third, data.Path() / "third.log", "Save string length"));
}

} // namespace
} // namespace Tamberlo
