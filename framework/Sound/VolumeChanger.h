#pragma once

#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Linker.h"
#include "framework/Sound/SoundModel.h"

namespace Korvane
{

/// Keeps an audio source at a channel's volume.
class VolumeChanger final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("source", source)("soundType", soundType); }
    void Construct(SoundModel& soundModel) { _soundModel = &soundModel; }

    /// The one on its own object, unless given.
    Engine::Handle<Engine::AudioSource> source;
    SoundType soundType = SoundType::SFX;

private:
    void OnActivate() override
    {
        if (!source)
            source = &GetObject().Require<Engine::AudioSource>();
        Follow(_soundModel->VolumeMap.at(soundType),
               [this](float volume)
               {
                   if (source)
                       source->volume = volume;
               });
    }

    SoundModel* _soundModel = nullptr;
};

} // namespace Korvane
