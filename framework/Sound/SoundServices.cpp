/*
 * Builds the audio source of each sound service on an object that is kept across scenes and
 * follows the volume of its channel. Initialize must run before Play, which uses the source it
 * stores.
 */
#include "framework/Sound/SoundServices.h"

#include "framework/Sound/VolumeChanger.h"

namespace Korvane
{
using namespace Engine;

namespace
{

AudioSource& CreateLastingSource(const Spawner& spawner, std::string name, Asset<AudioClip> clip, SoundType channel)
{
    Object& object = spawner.Create(std::move(name));
    object.KeepAcrossScenes();
    AudioSource& source = spawner.Add<AudioSource>(object);
    source.clip = clip;
    // VolumeChanger reads soundType when it is activated, so the channel is set through the
    // callback and not after Add returns.
    spawner.Add<VolumeChanger>(object, [channel](VolumeChanger& changer) { changer.soundType = channel; });
    return source;
}

} // namespace

void MusicService::Initialize()
{
    _audioSource = &CreateLastingSource(_spawner, "Music Audio Source", _soundConfig.BackgroundMusic, SoundType::MUSIC);
    _audioSource->loop = true;
    Play();
}

void MusicService::Play()
{
    _logger.Log("Play");
    _audioSource->Play();
}

void UiSoundService::Initialize()
{
    _audioSource = &CreateLastingSource(_spawner, "UI Sound Audio Source", _soundConfig.UiClickSound, SoundType::UI);
}

} // namespace Korvane
