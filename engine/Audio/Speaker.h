#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Device/Subsystem.h"

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace Engine
{

struct AudioClip;

/// The sound device, as a row of channels. There can be one at a time.
class Speaker
{
public:
    static constexpr int ChannelCount = 24;

    /// Throws when there is no sound device.
    Speaker();
    ~Speaker();

    /// Starts the clip on a channel, in place of whatever it played. `gains` are left and right, from 0 to 1.
    void Play(int channel, const AudioClip& clip, bool loop, Vec2 gains);
    /// The channel glides to the new gains within one buffer, so even a cut to zero does not click.
    void SetGains(int channel, Vec2 gains);
    /// Cuts the channel off at once; turn it down first.
    void Halt(int channel);
    void SetPaused(bool isPaused);

private:
    struct Fader
    {
        /// Set by the game and read by the device's own thread.
        std::array<std::atomic<float>, 2> target{};
        Vec2 current{0};
    };

    /// A clip on both sides, as the device takes it.
    struct Sound
    {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk;
    };

    static void ApplyFader(int channel, void* stream, int size, void* fader);
    static Sound Convert(const AudioClip& clip);

    Subsystem _audio;
    std::array<Fader, ChannelCount> _faders;
    std::unordered_map<const AudioClip*, Sound> _sounds;
};

} // namespace Engine
