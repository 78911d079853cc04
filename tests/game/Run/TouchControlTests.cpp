/*
 * Drives the touch controls with simulated fingers, each with its own pointer number, and reads
 * the result from the input service, the runner and the camera. A second test compares what the
 * phone and the desktop show.
 */
#include "engine/Core/Math.h"
#include "framework/Camera/Cameras.h"
#include "framework/Input/IInputService.h"
#include "tests/game/Run/RunFixture.h"
#include "tests/support/Pointing.h"

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;

using TouchControls = RunFixture;

TEST_F(TouchControls, ThreeFingersRunLookAndJumpAtOnceAndHidingThemLetsGo)
{
    Start();
    const IInputService& input = game.Get<IInputService>();
    const Object& eye = game.Get<MainCamera>().GetObject();
    const Vec2 stick = CenterOf(game.Find("Stick Area"));
    const Vec2 look = CenterOf(game.Find("Look Zone"));

    Point(game, PointerPhase::Down, stick, 0);
    // The stick comes to the finger, so a touch alone gives no movement until the finger is
    // dragged.
    EXPECT_LT(glm::length(input.GetVector2("Movement")), 0.01f);
    EXPECT_LT(glm::distance(CenterOf(game.Find("Stick")), stick), 1);
    Point(game, PointerPhase::Move, stick + Vec2{0, 250}, 0);
    Point(game, PointerPhase::Down, look, 1);
    Point(game, PointerPhase::Down, CenterOf(game.Find("Jump Button")), 2);
    Point(game, PointerPhase::Move, look + Vec2{60, 0}, 1);
    game.Frames(10);
    EXPECT_LT(glm::distance(input.GetVector2("Movement"), Vec2{0, 1}), 0.01f);
    EXPECT_GT(Hero().actor->Velocity().y, 0);
    EXPECT_GT(YawOf(eye.Forward()), 10);
    // The look finger has stopped, so no turning is left over from its last move.
    EXPECT_EQ(input.GetVector2("Look"), Vec2{0});

    // The three fingers are still down. Hiding the controls must release the jump and the stick
    // without waiting for them to lift.
    game.Find("Touch Controls").SetActive(false);
    EXPECT_FALSE(input.GetBool("Jump"));
    EXPECT_EQ(input.GetVector2("Movement"), Vec2{0});
}

TEST_F(TouchControls, ThePhoneHasThemAndTheDesktopHasTheSignWithItsKeys)
{
    Start();
    EXPECT_FALSE(game.TryFind("Hub/Keys"));
    Game desktop;
    TakeControl(desktop);
    EXPECT_TRUE(desktop.TryFind("Hub/Keys"));
    EXPECT_FALSE(desktop.TryFind("Touch Controls"));
}
