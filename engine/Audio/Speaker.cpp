/*
 * Drives SDL_mixer: a clip becomes a stereo chunk on its first play and is kept under its address,
 * and `ApplyFader` scales a channel's samples on the device's thread. `SetGains` just moves the
 * atomic targets, while `current` belongs to that thread as long as the effect is registered.
 */
#include "engine/Audio/Speaker.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Device/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>

namespace Engine
{
namespace
{

/// A change of volume is spread over this many frames of sound, or it would click.
constexpr int FadeFrames = 512;

} // namespace

Speaker::Speaker() : _audio(SDL_INIT_AUDIO)
{
    // With no changes of format allowed, the mixer works in 16-bit stereo, which `ApplyFader`
    // counts on.
    if (!_audio.IsRunning() ||
        Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, 2, SoundBufferFrames(), nullptr, 0) != 0)
        throw std::runtime_error(SDL_GetError());
    Mix_AllocateChannels(ChannelCount);
}

Speaker::~Speaker()
{
    // The channels must stop before the chunks they read from are freed.
    Mix_HaltChannel(-1);
    _sounds.clear();
    Mix_CloseAudio();
}

void Speaker::Play(int channel, const AudioClip& clip, bool loop, Vec2 gains)
{
    auto sound = _sounds.find(&clip);
    if (sound == _sounds.end())
        sound = _sounds.emplace(&clip, Convert(clip)).first;

    // Takes the old effect off, so that the device's thread no longer touches `current` when it is
    // reset below.
    Halt(channel);
    SetGains(channel, gains);
    // A sound that ends begins from silence by itself; a loop has to be faded in.
    Fader& fader = _faders[static_cast<std::size_t>(channel)];
    fader.current = loop ? Vec2{0} : gains;
    Mix_RegisterEffect(channel, ApplyFader, nullptr, &fader);
    Mix_PlayChannel(channel, sound->second.chunk.get(), loop ? -1 : 0);
}

void Speaker::SetGains(int channel, Vec2 gains)
{
    Fader& fader = _faders[static_cast<std::size_t>(channel)];
    fader.target[0] = gains.x;
    fader.target[1] = gains.y;
}

void Speaker::Halt(int channel)
{
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
}

void Speaker::SetPaused(bool isPaused)
{
    isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void Speaker::ApplyFader(int, void* stream, int size, void* data)
{
    auto& fader = *static_cast<Fader*>(data);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = size / static_cast<int>(2 * sizeof(std::int16_t));
    const Vec2 target{fader.target[0].load(), fader.target[1].load()};
    for (int frame = 0; frame < frames; ++frame)
    {
        // Steps of at most 1/512 make a full swing last 512 frames, about 21 ms at 24000 Hz; the
        // last, smaller gap is closed in one step.
        fader.current += glm::clamp(target - fader.current, -1.0f / FadeFrames, 1.0f / FadeFrames);
        for (int side = 0; side < 2; ++side, ++samples)
            *samples = static_cast<std::int16_t>(*samples * fader.current[side]);
    }
}

Speaker::Sound Speaker::Convert(const AudioClip& clip)
{
    std::vector<std::int16_t> stereo(2 * clip.samples.size());
    // Each sample goes to both sides: {5, 9} becomes {5, 5, 9, 9}.
    for (std::size_t i = 0; i < stereo.size(); ++i)
        stereo[i] = clip.samples[i / 2];

    const auto size = static_cast<Uint32>(stereo.size() * sizeof(std::int16_t));
    // The chunk points into `stereo` without copying it. Moving the vector leaves its memory in
    // place, so the pointer still holds afterwards.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(stereo.data()), size);
    return {std::move(stereo), {chunk, Mix_FreeChunk}};
}

} // namespace Engine
