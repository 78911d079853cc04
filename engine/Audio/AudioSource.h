#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Audio/Audio.h"
#include "engine/Scene/Component.h"

namespace Engine
{

/// Plays a clip, flat or from where its object is. It falls silent when it is deactivated, and starts nothing then.
class AudioSource final : public Component
{
public:
    void Describe(Fields& fields) override;
    void Expose(Operations& operations) override;
    void Construct(Audio& audio) { _audio = &audio; }

    /// Starts the clip from its beginning, also when it is playing already.
    void Play();
    /// Plays the clip once more, over whatever is sounding. Nothing stops or changes it afterwards.
    void PlayOneShot();
    void Stop();
    bool IsPlaying() const { return _isLooping || _audio->IsPlaying(_voice); }

    Asset<AudioClip> clip;
    /// From 0 to 1. A change is heard at once.
    float volume = 1;
    bool loop = false;
    bool playOnActivate = false;
    bool positional = false;
    /// Metres within which a positional source has its full volume, and beyond which it is silent.
    float minDistance = Playback().minDistance;
    float maxDistance = Playback().maxDistance;

private:
    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnLateUpdate(float) override;

    Playback CurrentPlayback() const;
    bool IsInEarshot() const;

    Audio* _audio = nullptr;
    Voice _voice;
    /// A loop that has been started. A course holds more of them than there are channels, so it has a voice only while
    /// it is in earshot.
    bool _isLooping = false;
};

} // namespace Engine
