#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(BlobShadow, DrawsInFromAnEdgeAndKeepsToTheGroundItLiesOn)
{
    Testing::Rig rig;
    // A slab whose top lies at 0 and ends at x = 2, and beyond it a step down too small to count as a drop.
    rig.Spawn(R"({"Collider": {"size": [4, 1, 4], "position": [0, -0.5, 0]}})");
    rig.Spawn(R"({"Collider": {"size": [4, 1, 4], "position": [0, -0.6, -4]}})");
    const auto shareAt = [&](Vec3 feet)
    {
        Object& holder = rig.Spawn(R"({"children": [{"name": "Shadow", "BlobShadow": {}, "Decal": {"radius": 0.5}}]})",
                                   {.position = feet});
        rig.Frames();
        return holder.Children().front()->LocalScale().x;
    };

    EXPECT_FLOAT_EQ(shareAt({0, 0, 0}), 1);
    EXPECT_FLOAT_EQ(shareAt({0, 0, -1.8f}), 1);
    // Its rim stops short of the edge, by no more than a sixteenth of its radius.
    const float nearEdge = shareAt({1.7f, 0, 0});
    EXPECT_LE(1.7f + 0.5f * nearEdge, 2.0f);
    EXPECT_GE(1.7f + 0.5f * nearEdge, 2.0f - 0.5f / 16);
    EXPECT_LT(shareAt({-1.9f, 0, 1.95f}), shareAt({-1.9f, 0, 0}));
    EXPECT_EQ(shareAt({2.2f, 0, 0}), 0);
}
