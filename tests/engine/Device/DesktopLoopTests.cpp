/*
 * Feeds SDL events through the real EventPump into Input, then runs whole desktop programs in
 * child processes. The fixture covers what a single frame makes of keys, mouse, focus and fingers.
 * The Desktop tests judge a session by its exit code and by what it prints to the error stream.
 */
#include "engine/Container/ScopeBuilder.h"
#include "engine/Core/Time.h"
#include "engine/Device/Desktop/Desktop.h"
#include "engine/Device/EventPump.h"
#include "engine/Device/Input.h"
#include "engine/Device/Preferences.h"
#include "engine/Device/Window.h"
#include "tests/support/Rig.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <csignal>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::FieldsAre;

class WindowEvents : public testing::Test
{
protected:
    // Queues the events, pumps them into Input and runs a frame, because Input shows new state
    // only once a frame has begun.
    void Deliver(std::vector<SDL_Event> events)
    {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        pump.Pump();
        rig.Frames();
    }

    static SDL_Event KeyDown(SDL_Scancode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {code}}}; }
    static SDL_Event Change(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id)
    {
        return {.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = 0.25f}};
    }

    // The order of these members matters: input refers into the rig, and the pump is built from
    // the window, the input and the rig's device.
    Window window{{.size = {200, 100}, .hidden = true}};
    Testing::Rig rig;
    Input& input = rig.Get<Input>();
    EventPump pump{window, input, rig.Get<Device>()};
};

TEST_F(WindowEvents, KeysAndTheMouseMoveTheShippedAxes)
{
    Deliver({KeyDown(SDL_SCANCODE_W),
             KeyDown(SDL_SCANCODE_UP),
             KeyDown(SDL_SCANCODE_LEFT),
             KeyDown(SDL_SCANCODE_SPACE),
             KeyDown(SDL_SCANCODE_KP_6),
             {.motion = {.type = SDL_MOUSEMOTION, .x = 20, .y = 10, .xrel = 10, .yrel = 20}}});

    // W and the up arrow both push Movement Y, yet together they give 1 and not 2.
    EXPECT_EQ(Vec2(input.GetAxis("Movement X"), input.GetAxis("Movement Y")), Vec2(-1, 1));
    // The mouse axes are a tenth of the motion with y turned upwards: 10 and 20 become 1 and -2.
    // The position also counts from the bottom, so y 10 in a window 100 high reads 90.
    EXPECT_EQ(Vec2(input.GetAxis("Mouse X"), input.GetAxis("Mouse Y")), Vec2(1, -2));
    EXPECT_EQ(input.MousePosition(), Vec2(20, 90));
    EXPECT_TRUE(input.GetButton("Jump") && input.GetKeyDown(Key::Keypad6));

    Deliver({Change(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_EQ(Vec2(input.GetAxis("Movement Y"), input.GetAxis("Mouse Y")), Vec2(0));
    // Losing focus lets go of the input but does not pause the device.
    EXPECT_FALSE(rig.Get<Device>().IsPaused());
}

// Finger 70 gets number 0 and finger 80 gets 1. Once 70 lifts, the new finger 90 takes the free 0
// while 80 stays 1. The relative place (0.5, 0.25) in a 200 by 100 window is (100, 75) counted
// from the bottom.
TEST_F(WindowEvents, AFingerKeepsItsNumberWhileOthersComeAndGo)
{
    Deliver({Finger(SDL_FINGERDOWN, 70), Finger(SDL_FINGERDOWN, 80), Finger(SDL_FINGERUP, 70)});
    Deliver({Finger(SDL_FINGERMOTION, 80), Finger(SDL_FINGERDOWN, 90)});

    const std::vector events(input.PointerEvents().begin(), input.PointerEvents().end());
    EXPECT_THAT(events, ElementsAre(FieldsAre(PointerPhase::Move, 1, Vec2(100, 75)),
                                    FieldsAre(PointerPhase::Down, 0, Vec2(100, 75))));
}

/// Is minimised in its second frame, restored at once, and terminated in its fourth.
struct Session final : ITickable
{
    Session(Device& device, Time& time, Preferences& preferences) : time(time)
    {
        pauses = device.OnPaused().Subscribe(
            [&](bool isPaused)
            {
                // Appends to what is stored, so the file tells the whole story: "away " and "back
                // " from frame two, then "away " from the signal in frame four.
                preferences.SetString("story", preferences.GetString("story") + (isPaused ? "away " : "back "));
                Tell(SDL_WINDOWEVENT_RESTORED);
            });
    }

    static void Tell(Uint8 change)
    {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = change}};
        SDL_PushEvent(&event);
    }

    void Tick() override
    {
        if (time.frame == 2)
            Tell(SDL_WINDOWEVENT_MINIMIZED);
        if (time.frame == 4)
            std::raise(SIGTERM);
    }

    Time& time;
    Subscription pauses;
};

/// Runs a whole desktop program in a process of its own, and prints the preferences that it leaves behind.
int RunSession(const char* videoDriver)
{
    const Testing::TemporaryFolder home;
    // Sends the preferences into the temporary folder; the variables need no restoring, because
    // the process ends with this session.
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("SDL_VIDEODRIVER", videoDriver, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    const auto launch = [](Application& app)
    { app.Launch([](ScopeBuilder& builder) { builder.Singleton<Session>(); }); };
    const int exitCode = RunOnDesktop({"Maker", "Game"}, launch);
    // Goes to the error stream because that is where EXPECT_EXIT looks for its pattern.
    std::cerr << std::ifstream(home.Path() / "Maker/Game/preferences.json").rdbuf();
    return exitCode;
}

TEST(Desktop, MinimisingAndSigtermCountAsBackgroundAndWhatIsStoredThenIsKept)
{
    // This style starts the test binary afresh for the child, so it inherits no threads from
    // earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(RunSession("offscreen")), testing::ExitedWithCode(0), "\"away back away \"");
}

TEST(Desktop, WithoutGles3ItSaysSoAndFails)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(RunSession("dummy")), testing::ExitedWithCode(1), "needs OpenGL ES 3.0");
}

} // namespace
} // namespace Engine
