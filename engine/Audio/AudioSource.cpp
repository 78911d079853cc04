/*
 * Lets an object sound through `Audio`. A sound that plays once is handed over and runs out by
 * itself, while a started loop is remembered in `_isLooping`. `OnLateUpdate` takes the loop's
 * voice away out of earshot, starts it again within, and passes changed fields and the object's
 * position on to a voice that is playing.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"

namespace Engine
{

void AudioSource::Describe(Fields& fields)
{
    fields("clip", clip)("volume", volume)("loop", loop)("playOnActivate", playOnActivate);
    fields("positional", positional)("minDistance", minDistance)("maxDistance", maxDistance);
    fields.Require("maxDistance", maxDistance > minDistance, "must be beyond minDistance");
}

void AudioSource::Expose(Operations& operations)
{
    operations("Play", &AudioSource::Play)("PlayOneShot", &AudioSource::PlayOneShot)("Stop", &AudioSource::Stop);
}

void AudioSource::Play()
{
    Stop();
    if (!clip || !IsActive())
        return;
    _isLooping = loop;
    // Out of earshot a loop counts as started and gets its voice later, but a sound that plays
    // once is dropped.
    if (IsInEarshot())
        _voice = _audio->Play(*clip, CurrentPlayback());
}

void AudioSource::PlayOneShot()
{
    if (!clip || !IsActive() || !IsInEarshot())
        return;
    Playback playback = CurrentPlayback();
    // The voice is not kept, so nothing could stop a loop.
    playback.loop = false;
    _audio->Play(*clip, playback);
}

void AudioSource::Stop()
{
    _isLooping = false;
    _audio->Stop(std::exchange(_voice, {}));
}

void AudioSource::OnActivate()
{
    if (playOnActivate)
        Play();
}

void AudioSource::OnLateUpdate(float)
{
    // Giving up the voice frees its channel for other sounds; back in earshot, the loop starts
    // from its beginning.
    if (_isLooping && !IsInEarshot())
        _audio->Stop(std::exchange(_voice, {}));
    else if (_audio->IsPlaying(_voice))
        _audio->Change(_voice, CurrentPlayback());
    else if (_isLooping)
        Play();
}

Playback AudioSource::CurrentPlayback() const
{
    return {volume, loop, positional ? std::optional(GetObject().Position()) : std::nullopt, minDistance, maxDistance};
}

bool AudioSource::IsInEarshot() const
{
    return !positional || glm::distance(GetObject().Position(), _audio->Listener().position) < maxDistance;
}

} // namespace Engine
