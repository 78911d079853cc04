/*
 * Checks how large the world is drawn for a given window: never above a pixel limit, and smaller
 * still while frames run over budget. Pass plays frames of one length into Observe, and WorldSize
 * is read between the runs.
 */
#include "engine/Render/Resolution.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{

constexpr glm::ivec2 Phone{1170, 2532};

Resolution Budgeted()
{
    Resolution resolution;
    resolution.settings = {.mostPixels = 1000 * 1000, .leastPixels = 500 * 500, .frameBudget = 0.02f};
    return resolution;
}

void Pass(Resolution& resolution, float seconds, float frameSeconds, glm::ivec2 window = Phone)
{
    for (float run = 0; run < seconds; run += frameSeconds)
        resolution.Observe(frameSeconds, window);
}

TEST(Resolution, TheWindowsPixelCountSetsTheWorldsSizeWhichKeepsItsProportions)
{
    struct Case
    {
        glm::ivec2 window;
        glm::ivec2 world;
    };
    // The phone has 2,962,440 pixels, so each side shrinks by the root of 1,000,000 / 2,962,440,
    // about 0.581: 1170 becomes 680 and 2532 becomes 1471. At exactly a million, 2000 x 500 stays
    // whole.
    for (const auto& [window, world] : {Case{{800, 600}, {800, 600}}, Case{{2000, 500}, {2000, 500}},
                                        Case{{2000, 2000}, {1000, 1000}}, Case{Phone, {680, 1471}}})
        EXPECT_EQ(Budgeted().WorldSize(window), world) << window.x << " x " << window.y;
    EXPECT_EQ(Resolution().WorldSize(Phone), Phone) << "by default the world has the window's size";
}

TEST(Resolution, FramesThatRunLongLowerItToTheLeastAndFramesWithinBudgetRaiseItAgain)
{
    Resolution resolution = Budgeted();
    Pass(resolution, 10, 0.016f);
    EXPECT_EQ(resolution.WorldSize(Phone), glm::ivec2(680, 1471));

    Pass(resolution, 0.2f, 0.05f);
    EXPECT_EQ(resolution.WorldSize(Phone), glm::ivec2(680, 1471)) << "a moment's stall is no trend";
    Pass(resolution, 1.5f, 0.05f);
    const glm::ivec2 lowered = resolution.WorldSize(Phone);
    EXPECT_LT(lowered.x, 680);
    EXPECT_NEAR(float(lowered.x) / float(lowered.y), 1170.f / 2532, 0.002f);
    Pass(resolution, 30, 0.05f);
    // The least is a quarter of the most in pixels, so half of it in each side: 680 becomes 340.
    EXPECT_EQ(resolution.WorldSize(Phone), glm::ivec2(340, 736)) << "never below the least";

    Pass(resolution, 2, 0.016f);
    EXPECT_EQ(resolution.WorldSize(Phone), glm::ivec2(340, 736)) << "it rises slower than it falls";
    Pass(resolution, 60, 0.016f);
    EXPECT_EQ(resolution.WorldSize(Phone), glm::ivec2(680, 1471));

    Resolution small = Budgeted();
    // 400 * 300 is 120,000 pixels, already under the least of 250,000, so slow frames must not
    // shrink it.
    Pass(small, 30, 0.05f, {400, 300});
    EXPECT_EQ(small.WorldSize({400, 300}), glm::ivec2(400, 300)) << "a window smaller than the least stays whole";
}

} // namespace
