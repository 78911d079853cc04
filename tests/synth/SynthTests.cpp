/*
 * Checks the synthesizer from recipe text to samples: pitch and timing, the wrap of a loop, and
 * the field named in error messages. Pitch is measured from the samples themselves.
 */
#include "synth/Mixdown.h"

#include <gmock/gmock.h>

namespace Synth
{
namespace
{

// Counts upward zero crossings over half a second: 220 rises / 0.5 give 440 Hz. One rise more or
// less shifts the result by 2 Hz, the tolerance used below.
double HertzAround(const Samples& samples, double seconds)
{
    constexpr double Window = 0.5;
    int rises = 0;
    for (auto i = static_cast<std::size_t>((seconds - Window / 2) * SampleRate);
         i < (seconds + Window / 2) * SampleRate; ++i)
        rises += samples.at(i) < 0 && samples.at(i + 1) >= 0;
    return rises / Window;
}

TEST(Synth, NotesSoundAtTheirPitchAndTime)
{
    const Samples sound =
        Mixdown(ParseRecipe(R"({"step": 1, "tracks": [{"wave": "triangle", "notes": ["A4 - | .", "C#5 Bb2"]}]})"));

    // Each time is the middle of a one-second step, so the window stays inside it. `A4` is held
    // through the second step, and the bar line takes no time.
    const std::pair<double, double> expected[] = {{0.5, 440}, {1.5, 440}, {2.5, 0}, {3.5, 554.4}, {4.5, 116.5}};
    for (const auto& [seconds, hertz] : expected)
        EXPECT_NEAR(HertzAround(sound, seconds), hertz, 2) << "at " << seconds;
}

TEST(Synth, ANoteThatRingsPastALoopsEndGoesOnAtItsStart)
{
    // The note starts at 1 s and lasts until 3 s in a loop of 2 s, so its second half must sound
    // from 0 to 1 s.
    const Samples loop = Mixdown(ParseRecipe(R"({"step": 1, "loop": 2, "tracks": [{"notes": [". A4 -"]}]})"));

    EXPECT_EQ(loop.size(), 2u * SampleRate);
    EXPECT_NEAR(HertzAround(loop, 0.5), 440, 2);
}

TEST(Synth, AMistakeNamesItsField)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": [{}, {"atack": 1}]})", "tracks[1].atack"},
        {R"({"tracks": [{"wave": "pulse"}]})", "tracks[0].wave"},
        {R"({"tracks": [{"notes": ["C4 H4"]}]})", "tracks[0].notes: \"H4\""},
        {R"({"tracks": [{"release": 0}]})", "tracks[0].release"},
        {R"({"peak": 1.5, "tracks": [{}]})", "peak"},
        {R"({})", "tracks"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { Mixdown(ParseRecipe(mistake.first)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(mistake.second)));
}

} // namespace
} // namespace Synth
