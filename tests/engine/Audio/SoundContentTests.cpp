/*
 * Loads each sound in the game's own assets and checks its loudness, its ends and the memory that
 * all of them take together.
 */
#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Device/Desktop/Folders.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

/// The largest step between neighbouring samples.
int SteepestStep(std::span<const std::int16_t> samples)
{
    int steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

TEST(SoundContent, NothingClicksOrClipsAndItAllFitsThePhonesDownload)
{
    Assets assets(AssetsFolder());
    std::size_t bytes = 0;
    for (const std::string& path : assets.List("Sounds", ".json"))
    {
        SCOPED_TRACE(path);
        const std::span<const std::int16_t> samples = assets.Load<AudioClip>(path)->samples;
        bytes += samples.size_bytes();

        const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
        // Allows peaks from 0.15 to 0.85 of full scale. The plus sign turns the sample into an
        // int, as the minus does, so both arguments of max have one type.
        EXPECT_NEAR(std::max(-*lowest, +*highest) / 32768.0, 0.5, 0.35);

        // A loop may jump from its last sample to its first by no more than it already moves
        // within its last 100 samples. Other sounds must begin and end at almost nothing.
        if (assets.ReadJson(path).Find("loop"))
            EXPECT_LE(std::abs(samples.front() - samples.back()), SteepestStep(samples.last(100)));
        else
            EXPECT_LE(std::abs(samples.front()) + std::abs(samples.back()), 2);
    }
    EXPECT_GE(assets.Load<AudioClip>("Sounds/Music")->Seconds(), 30);
    EXPECT_LT(bytes, 2'500'000u);
}

} // namespace
} // namespace Engine
