/*
 * Drives Input by hand, without a window, to check how presses, releases and pointer events that
 * arrive between frames appear once BeginFrame has run.
 */
#include "engine/Device/Input.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

std::vector<std::pair<PointerPhase, int>> Steps(const Input& input)
{
    std::vector<std::pair<PointerPhase, int>> steps;
    for (const PointerEvent& event : input.PointerEvents())
        steps.emplace_back(event.phase, event.pointer);
    return steps;
}

TEST(Input, ATapBetweenTwoFramesIsHeldForOne)
{
    Input input({.buttons = {{"Jump", {Key::Space}}}});
    const auto nextFrame = [&]
    {
        input.BeginFrame();
        return std::array{input.GetButtonDown("Jump"), input.GetKey(Key::Space), input.GetKeyUp(Key::Space)};
    };

    input.Press(Key::Space);
    input.Release(Key::Space);
    // A press does not show before the next BeginFrame.
    EXPECT_FALSE(input.GetKey(Key::Space));
    // Press and release both came before this frame, so it shows the key as held and the release
    // waits for the next one: down, then up, then nothing.
    EXPECT_THAT(nextFrame(), ElementsAre(true, true, false));
    EXPECT_THAT(nextFrame(), ElementsAre(false, false, true));
    EXPECT_THAT(nextFrame(), ElementsAre(false, false, false));
}

TEST(Input, LosingFocusLetsGoOfEverythingWithoutAClick)
{
    Input input;
    input.Press(Key::W);
    input.AddPointerEvent({PointerPhase::Down, PointerEvent::Mouse});
    input.AddPointerEvent({PointerPhase::Down, 0});
    input.AddPointerEvent({PointerPhase::Down, 1});
    // Finger 0 has already lifted, so the cancelling below must leave it out.
    input.AddPointerEvent({PointerPhase::Up, 0});
    input.BeginFrame();
    EXPECT_TRUE(input.GetKey(Key::MouseLeft));

    input.ReleaseAll();
    // These come late, from pointers that were already let go. They must add no step, since an Up
    // here could pass for a click.
    input.AddPointerEvent({PointerPhase::Move, 1});
    input.AddPointerEvent({PointerPhase::Up, PointerEvent::Mouse});
    input.BeginFrame();
    EXPECT_TRUE(input.GetKeyUp(Key::W));
    EXPECT_FALSE(input.GetKey(Key::MouseLeft));
    EXPECT_THAT(Steps(input),
                ElementsAre(Pair(PointerPhase::Cancel, PointerEvent::Mouse), Pair(PointerPhase::Cancel, 1)));
}

} // namespace
} // namespace Engine
