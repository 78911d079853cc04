/*
 * Pictures the elements of the course in a single run. The paths come from the default
 * configuration and are laid out as one part; the player is then teleported from checkpoint to
 * checkpoint, and the element after each is shot under its own name.
 */
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;

namespace
{

/// Each from the checkpoint before it, in one long part.
TEST(Course, Elements)
{
    Studio studio({1280, 720}, true);
    // Must not be empty, as its front is taken below.
    std::vector<std::string> paths = DefaultParkourConfiguration(studio.Get<Assets>()).Read().availableElements;
    // The first element is seen from the hub, so it comes again.
    paths.push_back(paths.front());
    // Done before Start, so that the course is built from it. The count equals the length of the
    // list, which keeps the elements in one part.
    ConfigureRun(studio,
                 fmt::format(R"({{"firstTimeElements": {}, "partElementsCount": {}, "startCutsceneActive": false}})",
                             ToJson(paths).Dump(), paths.size()));
    studio.Start();
    TakeControl(studio);

    // Skips the checkpoint at 0: elements a, b, c become a, b, c, a and are shot as b, c, a.
    for (std::size_t index = 1; index < paths.size(); ++index)
    {
        const LevelCheckpoint& checkpoint = *LevelOf(studio).CurrentCheckpoints.at(index);
        PlayerOf(studio).Teleport(*checkpoint.TeleportPoint);
        studio.Run(2.6f);
        studio.Shoot(checkpoint.nextElement->GetObject().Name());
    }
}

} // namespace
