/*
 * Plays sounds over a fixed row of channels, booked here and mirrored to a `Speaker` when one is
 * open. `Play` claims a channel and hands out a voice, by which `Change`, `Stop` and `IsPlaying`
 * find it again. `Update` has to run regularly: it counts sounds down, starts loops that waited
 * and passes the gains on, so a change or a stop is heard from the next `Update` on.
 */
#include "engine/Audio/Audio.h"

#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/Speaker.h"
#include "engine/Core/Log.h"
#include "engine/Device/Platform.h"

#include <fmt/format.h>

#include <utility>

namespace Engine
{
namespace
{

/// Leaves room for the music and a few effects to peak together at full volume.
constexpr float Headroom = 0.7f;
/// How much of a sound straight to one side the other ear loses.
constexpr float PanDepth = 0.6f;
/// Seconds for which a channel is kept after its sound is over: the device runs a little behind the frames.
constexpr float Lag = 0.15f;

} // namespace

Audio::Audio(const Log& log, bool audible, bool opensLater)
    : _log(log), _isDeviceAwaited(audible), _channels(Speaker::ChannelCount)
{
    if (audible && !opensLater)
        OpenDevice();
}

Audio::~Audio() = default;

void Audio::OpenDevice()
{
    // Clearing the flag first makes this a one-time step, even if the device then fails to open:
    // loops no longer wait for it.
    if (!std::exchange(_isDeviceAwaited, false))
        return;
    QuietSoundSystem();
    try
    {
        _speaker = std::make_unique<Speaker>();
        if (_isPaused)
            _speaker->SetPaused(true);
    }
    catch (const std::runtime_error& error)
    {
        _log.Warning(fmt::format("There is no sound device, so the game is silent ({}).", error.what()));
    }
}

Voice Audio::Play(const AudioClip& clip, const Playback& playback)
{
    const AudioClip* sound = Arrived(clip);
    // A sound that plays once and has not arrived takes no channel and gives voice 0; a loop takes
    // one to wait in.
    const std::optional<std::size_t> index = sound || playback.loop ? ChannelForNewSound() : std::nullopt;
    if (!index)
        return {};

    const Voice voice{++_lastVoice};
    // Only a loop is still worth hearing once its clip has come, or the device has opened.
    const bool isAwaited = !sound || (playback.loop && _isDeviceAwaited);
    _channels[*index] = {voice.id, playback, sound ? sound->Seconds() + Lag : 0, isAwaited ? &clip : nullptr};
    if (_speaker && sound)
        _speaker->Play(static_cast<int>(*index), *sound, playback.loop, GainsOf(playback));
    _onPlayed.Emit(clip, playback);
    return voice;
}

void Audio::PlayAtPoint(const AudioClip& clip, Vec3 position, float volume)
{
    Play(clip, {.volume = volume, .position = position});
}

void Audio::Change(Voice voice, const Playback& playback)
{
    if (const auto index = ChannelOf(voice))
    {
        // Whether it loops was settled with the device when it started.
        Playback& current = _channels[*index].playback;
        const bool loop = current.loop;
        current = playback;
        current.loop = loop;
    }
}

void Audio::Stop(Voice voice)
{
    // The channel is not halted yet: without a voice and at volume 0 it fades out, and `Update`
    // halts it once the lag has passed.
    if (const auto index = ChannelOf(voice))
        _channels[*index] = {.playback = {.volume = 0}, .remaining = Lag};
}

bool Audio::IsPlaying(Voice voice) const
{
    return ChannelOf(voice).has_value();
}

Vec2 Audio::GainsOf(const Playback& playback) const
{
    // Written so that a volume that is not a number comes out as silence.
    const float volume = playback.volume > 0 ? Headroom * std::min(playback.volume, 1.0f) : 0;
    if (!playback.position)
        return Vec2{volume};

    const Vec3 offset = *playback.position - _listener.position;
    const float distance = glm::length(offset);
    const float span = std::max(playback.maxDistance - playback.minDistance, 0.01f);
    // With the default distances, a sound 19 m away has a nearness of 11 / 22 = 0.5, squared 0.25.
    // At volume 1 and straight to the right, that gives 0.7 * 0.25 = 0.175 on the right and 0.4 of
    // it, 0.07, on the left.
    const float nearness = std::clamp((playback.maxDistance - distance) / span, 0.0f, 1.0f);
    const float pan = glm::dot(offset, _listener.rotation * Axis::Right) / std::max(distance, 1.0f);
    return volume * nearness * nearness * (1.0f - PanDepth * glm::max(Vec2{pan, -pan}, 0.0f));
}

void Audio::SetPaused(bool isPaused)
{
    _isPaused = isPaused;
    if (_speaker)
        _speaker->SetPaused(isPaused);
}

void Audio::Update(float realDelta)
{
    for (std::size_t index = 0; index < _channels.size(); ++index)
    {
        Channel& channel = _channels[index];
        if (channel.IsFree())
            continue;
        // A clip of 2 s starts with 2.15 s: its voice ends when 0.15 s are left, but the channel
        // stays taken until 0 so that the device can finish the tail.
        if (!channel.playback.loop)
            channel.remaining -= realDelta;
        if (!channel.playback.loop && channel.remaining <= Lag)
            channel.voice = 0;
        // A sound started now would not be paused with the others.
        if (channel.awaited && !_isPaused)
            StartAwaited(index);

        if (_speaker && channel.IsFree())
            _speaker->Halt(static_cast<int>(index));
        else if (_speaker)
            _speaker->SetGains(static_cast<int>(index), GainsOf(channel.playback));
    }
}

const AudioClip* Audio::Arrived(const AudioClip& clip)
{
    if (!clip.arrivingFrom)
        return &clip;
    // The loaded clip is kept under the address of the one it replaces, so later calls return the
    // same pointer, which `Speaker` uses as a key too.
    std::unique_ptr<AudioClip>& arrived = _arrived[&clip];
    if (!arrived && !clip.arrivingFrom->IsArriving(clip.path, AudioClip::Extension))
        arrived = AudioClip::Load(*clip.arrivingFrom, clip.path);
    return arrived.get();
}

void Audio::StartAwaited(std::size_t index)
{
    Channel& channel = _channels[index];
    const AudioClip* sound = _isDeviceAwaited ? nullptr : Arrived(*channel.awaited);
    if (!sound)
        return;
    // Cleared even without a speaker, or the loop would be tried again at each update.
    channel.awaited = nullptr;
    if (_speaker)
        _speaker->Play(static_cast<int>(index), *sound, true, GainsOf(channel.playback));
}

std::optional<std::size_t> Audio::ChannelOf(Voice voice) const
{
    // Voice 0 is ruled out first, as channels whose sound is over hold 0 too and would match.
    for (std::size_t index = 0; voice.id != 0 && index < _channels.size(); ++index)
        if (_channels[index].voice == voice.id)
            return index;
    return std::nullopt;
}

std::optional<std::size_t> Audio::ChannelForNewSound() const
{
    std::optional<std::size_t> faintest;
    float least = 0;
    for (std::size_t index = 0; index < _channels.size(); ++index)
    {
        const Channel& channel = _channels[index];
        if (channel.IsFree())
            return index;
        // Weighs what would be lost: a gain of 0.1 with 2 s left counts 0.2 and gives way before
        // 0.9 with 0.5 s left, which counts 0.45. A stopped sound counts 0. If loops hold all the
        // channels, there is none to give.
        const float left = glm::length(GainsOf(channel.playback)) * channel.remaining;
        if (!channel.playback.loop && (!faintest || left < least))
        {
            faintest = index;
            least = left;
        }
    }
    return faintest;
}

} // namespace Engine
