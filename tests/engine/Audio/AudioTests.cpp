/*
 * Tests sound on two levels. The Sound fixture leaves the device out and notes the path of each
 * clip that starts, to check which sounds play. The Speaker tests choose SDL's driver through
 * environment variables, which must be set before the device opens: some make opening fail, others
 * use the disk driver, which writes the mixed samples to a file. That driver runs in real time, so
 * those tests step and read the file again until the expected sound appears.
 */
#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/Speaker.h"
#include "engine/Core/Log.h"
#include "engine/Core/Math.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"
#include "tests/support/Rig.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/StepUntil.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{

using testing::ElementsAre;

class Sound : public testing::Test
{
protected:
    AudioSource& Source(std::string_view fields, Vec3 position = {})
    {
        Object& object = rig.Spawn(fmt::format(R"({{"AudioSource": {{{}}}}})", fields));
        object.SetPosition(position);
        return object.Require<AudioSource>();
    }

    Testing::Rig rig;
    Audio& audio = rig.Get<Audio>();
    std::vector<std::string> played;
    // Declared last, so it is destroyed first and cannot write into a list that is already gone.
    Subscription recording =
        audio.OnPlayed().Subscribe([this](const AudioClip& clip, const Playback&) { played.push_back(clip.path); });
};

TEST_F(Sound, ASourcePlaysToItsClipsEndAndOnlyWhileActive)
{
    AudioSource& coin = Source(R"("clip": "Sounds/Coin", "playOnActivate": true)");
    // Checked 0.05 s before the end and again 0.05 s after it.
    rig.Run(coin.clip->Seconds() - 0.05f);
    EXPECT_TRUE(coin.IsPlaying());
    rig.Run(0.1f);
    EXPECT_FALSE(coin.IsPlaying());

    // Starts the clip a second time, by name; deactivating the object must then stop it.
    Operations::Send(coin.GetObject(), "Play");
    coin.GetObject().SetActive(false);
    // Play on an inactive object starts nothing, so the list below holds two entries and not
    // three.
    coin.Play();
    EXPECT_FALSE(coin.IsPlaying());
    EXPECT_THAT(played, ElementsAre("Sounds/Coin", "Sounds/Coin"));
}

TEST_F(Sound, ALoopIsHeardOnlyFromNearbyAndFromItsSide)
{
    Object& ears = rig.Spawn(R"({"AudioListener": {}})");
    // Starts 100 units from the listener, too far to be heard, so the loop is not reported as
    // played.
    Source(R"("clip": "Sounds/Glider", "loop": true, "positional": true)", {100, 0, 0}).Play();
    rig.Frames(2);
    EXPECT_THAT(played, ElementsAre());

    // Ten units away and facing along x, the listener has the source on its right. The loop must
    // now start by itself, although Play was called long before.
    ears.SetPose({100, 0, 10}, Yaw(90));
    rig.Run(5);
    EXPECT_THAT(played, ElementsAre("Sounds/Glider"));
    const Vec2 gains = audio.GainsOf({.position = Vec3{100, 0, 0}});
    EXPECT_GT(gains.y, gains.x);
    // Distance must make it quieter than a sound without a position.
    EXPECT_LT(gains.y, audio.GainsOf({}).y);
}

TEST_F(Sound, AFloodOfEffectsNeverCrowdsOutTheMusic)
{
    // At volume 0 and started first, the music would be an easy choice to drop when channels run
    // out.
    const Voice music = audio.Play(*rig.Get<Assets>().Load<AudioClip>("Sounds/Music"), {.volume = 0, .loop = true});
    AudioSource& coin = Source(R"("clip": "Sounds/Coin")");
    // Three times as many effects as there are channels, so most of them cannot have one of their
    // own.
    for (int i = 0; i < 3 * Speaker::ChannelCount; ++i)
        coin.PlayOneShot();
    coin.Play();

    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_TRUE(coin.IsPlaying());
}

TEST(Speaker, WithoutADeviceThereIsOneWarningAndTheGameGoesOn)
{
    // SDL has no driver of this name, so opening the device fails.
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "missing");
    Testing::Rig rig([](ApplicationSettings& settings) { settings.audible = true; });
    rig.Spawn(R"({"AudioSource": {"clip": "Sounds/Coin", "playOnActivate": true}})");
    rig.Run(1);

    // Exactly one line in the log, although a source starts and the game runs for a second.
    EXPECT_THAT(rig.lines, ElementsAre(testing::HasSubstr("no sound device")));
}

TEST(Speaker, TheSoundSystemWritesNothingOfItsOwnWhenTheDeviceIsMissing)
{
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    // Points ALSA at a card that should not exist, so the failure arises in a library that can
    // print messages of its own.
    const Testing::ScopedEnvironment device("AUDIODEV", "hw:99");
    testing::internal::CaptureStderr();
    {
        Testing::Rig rig([](ApplicationSettings& settings) { settings.audible = true; });
        EXPECT_THAT(rig.lines, ElementsAre(testing::HasSubstr("no sound device")));
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Speaker, ALoopReachesTheDeviceAtItsGainsAndStartsAndStopsWithoutAClick)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "output";
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const Testing::ScopedEnvironment output("SDL_DISKAUDIOFILE", file.string());
    std::vector<std::array<std::int16_t, 2>> frames;
    // Waits until the newest stereo frame in the file is within 2 of the wanted one, both channels
    // taken together. It leaves everything written so far in frames, which the check for clicks
    // relies on.
    const auto hears = [&](std::array<std::int16_t, 2> frame)
    {
        const auto read = [&]
        {
            // The division drops a frame that is only partly written.
            frames.resize(std::filesystem::file_size(file) / sizeof frame);
            std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(frames.data()), std::ssize(frames) * 4);
        };
        return Testing::StepUntil(read,
                                  [&] {
                                      return !frames.empty() && std::abs(frames.back()[0] - frame[0]) +
                                                                        std::abs(frames.back()[1] - frame[1]) <=
                                                                    2;
                                  });
    };

    // A constant level has no steps of its own, so a jump in the output can only come from
    // starting, stopping or looping.
    const AudioClip level{.samples = std::vector<std::int16_t>(300, 20000)};
    Speaker speaker;
    speaker.Play(3, level, true, {1, 0.25f});
    // The gains 1 and 0.25 turn 20000 into 20000 on the left and 5000 on the right.
    ASSERT_TRUE(hears({20000, 5000}));
    speaker.SetGains(3, {0, 0});
    ASSERT_TRUE(hears({0, 0}));

    // A start without a fade would jump by 20000 between two frames; a ramp stays within 100.
    const auto isClick = [](auto before, auto after) { return std::abs(after[0] - before[0]) > 100; };
    EXPECT_TRUE(std::adjacent_find(frames.begin(), frames.end(), isClick) == frames.end());
}

TEST(Speaker, ASoundStillOnItsWayIsSkippedButALoopOfItStartsOnceItHasCome)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const Testing::ScopedEnvironment file("SDL_DISKAUDIOFILE", output.string());
    std::filesystem::create_directories(folder.Path() / "assets/Sounds");
    Assets assets(folder.Path() / "assets", {"Sounds/Glider.wav"});
    // The clip can be had before its file has come, so it can be asked to play.
    const AudioClip& glider = *assets.Load<AudioClip>("Sounds/Glider");
    const Log log;
    Audio audio(log, true);
    const auto loudest = [&]
    {
        std::ifstream heard(output, std::ios::binary);
        std::int16_t most = 0;
        for (std::int16_t sample = 0; heard.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            most = std::max<std::int16_t>(most, static_cast<std::int16_t>(std::abs(sample)));
        return most;
    };
    const auto step = [&] { audio.Update(0.01f); };

    // A one-shot would come too late to make sense, so it gets no playing voice, while the loop
    // below keeps its own and waits.
    EXPECT_FALSE(audio.IsPlaying(audio.Play(glider)));
    const Voice loop = audio.Play(glider, {.loop = true});
    EXPECT_TRUE(audio.IsPlaying(loop));
    const auto stepAWhile = [&]
    {
        // Measured in real time, because the driver writes at its own pace however often the game
        // steps.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        Testing::StepUntil(step, [&] { return std::chrono::steady_clock::now() > end; });
    };
    stepAWhile();
    // Without this the silence below would prove nothing, since an empty file is silent as well.
    EXPECT_GT(std::filesystem::file_size(output), 0u);
    EXPECT_EQ(loudest(), 0);

    // Coming while the game is paused, it waits for the game to go on.
    audio.SetPaused(true);
    std::filesystem::copy_file(AssetsFolder() / "Sounds/Glider.wav", folder.Path() / "assets/Sounds/Glider.wav");
    stepAWhile();
    EXPECT_EQ(loudest(), 0);
    audio.SetPaused(false);
    EXPECT_TRUE(Testing::StepUntil(step, [&] { return loudest() > 1000; }));
    EXPECT_TRUE(audio.IsPlaying(loop));
}

TEST(Speaker, ADeviceOpenedOnlyLaterPlaysTheLoopsThatStartedBeforeIt)
{
    const Testing::TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    const Testing::ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
    const Testing::ScopedEnvironment file("SDL_DISKAUDIOFILE", output.string());
    const AudioClip level{.samples = std::vector<std::int16_t>(300, 20000)};
    const Log log;
    // The third argument holds the device back until OpenDevice is called.
    Audio audio(log, true, true);
    const auto step = [&] { audio.Update(0.01f); };
    const auto isLoud = [&]
    {
        std::ifstream heard(output, std::ios::binary);
        for (std::int16_t sample = 0; heard.read(reinterpret_cast<char*>(&sample), sizeof sample);)
            if (std::abs(sample) > 1000)
                return true;
        return false;
    };

    const Voice loop = audio.Play(level, {.loop = true});
    // Without a device a one-shot still counts as playing.
    EXPECT_TRUE(audio.IsPlaying(audio.Play(level)));
    step();
    // The disk driver creates its file on opening, so its absence shows that nothing was opened.
    EXPECT_FALSE(std::filesystem::exists(output));

    audio.OpenDevice();
    // The loop must be handed to the new device without being played again.
    EXPECT_TRUE(Testing::StepUntil(step, isLoud));
    EXPECT_TRUE(audio.IsPlaying(loop));
}

} // namespace
} // namespace Engine
