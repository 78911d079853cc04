/*
 * Pictures the hub, a skin stand that the Autopilot walks to, and the screen shown for each of two
 * unlocked skins.
 */
#include "engine/Scene/Object.h"
#include "framework/Skins/Commands/UnlockCommands.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

TEST(Skins, StandsAndReceived)
{
    Studio studio({1280, 720}, true);
    studio.Start();
    Autopilot pilot(studio);
    studio.Shoot("hub");
    pilot.WalkTo(studio.Find("Stand 2").Position(), 3);
    studio.Shoot("stand");
    for (const char* id : {"body_dino", "glider_dragon"})
    {
        studio.Send(UnlockSkinCommand{id, true, "shot"});
        studio.Run(0.8f);
        studio.Shoot(id);
        // Answers this skin's screen before the loop unlocks the next one.
        studio.Click("Received Skin Screen/OK");
    }
}

} // namespace
