/*
 * Checks the sign conventions of yaw and pitch, and that rotations survive conversion to other
 * forms and back.
 */
#include "engine/Core/Math.h"

#include <gtest/gtest.h>

namespace Engine
{

TEST(Math, AQuarterYawTurnsForwardOntoRightAndAPositivePitchLooksDown)
{
    EXPECT_LT(glm::distance(Yaw(90) * Axis::Forward, Axis::Right), 1e-6f);
    EXPECT_LT(glm::distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-6f);
}

TEST(Math, RotationsSurviveEulerAnglesAndLookDirections)
{
    for (const Vec3 angles : {Vec3{20, -130, 45}, Vec3{-80, 10, 170}, Vec3{90, 30, 0}})
    {
        const Quat rotation = FromEuler(angles);
        const Quat looking = LookRotation(rotation * Axis::Forward, rotation * Axis::Up);
        // A quaternion and its negative are the same rotation, hence the absolute value. At pitch
        // 90 yaw and roll merge, so angles are not compared.
        EXPECT_NEAR(std::abs(glm::dot(FromEuler(ToEuler(rotation)), rotation)), 1, 1e-5f);
        EXPECT_NEAR(std::abs(glm::dot(looking, rotation)), 1, 1e-5f);
    }
}

} // namespace Engine
