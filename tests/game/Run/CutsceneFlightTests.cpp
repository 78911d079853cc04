/*
 * Flies a CutsceneFlight over twelve checkpoints in a straight line, first with Approach until it
 * is over a checkpoint near the finish, then with Fly back to the hub, for three values of the
 * skip factor.
 */
#include "game/Parkour/CutsceneFlight.h"
#include "game/Parkour/ParkourConfiguration.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Tamberlo;

TEST(CutsceneFlight, FliesSmoothlyFromTheFinishToAboveTheHubLookingBackAtTheCourse)
{
    constexpr int Count = 12;
    std::vector<Vec3> checkpoints;
    checkpoints.reserve(Count);
    for (int i = 0; i < Count; ++i)
        checkpoints.emplace_back(0, 0, 40 * i);

    for (const auto& [factor, firstPassed] : {std::pair{0, 11}, {1, 11}, {5, 10}})
    {
        SCOPED_TRACE(factor);
        ParkourConfiguration configuration;
        configuration.skipElementsFactor = factor;
        CutsceneFlight flight(checkpoints, configuration);
        // A reference, so it shows the pose after each step without being fetched again.
        const Pose& camera = flight.CameraPose();
        EXPECT_EQ(camera.position, Vec3(0, 10, 410));

        for (int frame = 0; frame < 600 && flight.IsApproaching(); ++frame)
            flight.Approach(1.0f / 60);
        // With a factor of 5 the approach ends above checkpoint 10, at z 400, instead of the last
        // one at z 440.
        EXPECT_LT(glm::distance(camera.position, checkpoints[firstPassed] + Vec3(0, 20, 0)), 0.11f);

        for (int frame = 0; frame < 600 && flight.IsFlying(); ++frame)
        {
            const Vec3 before = camera.position;
            flight.Fly(1.0f / 60);
            ASSERT_LT(glm::distance(before, camera.position), 1.5f);
        }
        EXPECT_FALSE(flight.IsFlying());
        EXPECT_LT(glm::distance(camera.position, Vec3(0, 20, 0)), 1.5f);
        EXPECT_GT((camera.rotation * Axis::Forward).z, 0.3f);
    }
}
