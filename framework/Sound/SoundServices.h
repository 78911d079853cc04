/*
 * Declares the sound clips' configuration and two services that play them: looping music behind an
 * interface, and the click of UI buttons. Both services obtain their audio source in Initialize,
 * so Play and Stop must not be called earlier.
 */
#pragma once

#include "engine/Assets/Assets.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Spawner.h"
#include "framework/Logging/ILoggingService.h"

namespace Korvane
{

// The services read their clips once, in Initialize, so assigning another clip later does not
// reach a source that already exists.
struct SoundConfiguration
{
    static constexpr std::string_view Path = "Configuration/Sound Configuration";

    void Describe(Engine::Fields& fields) { fields("BackgroundMusic", BackgroundMusic)("UiClickSound", UiClickSound); }

    Engine::Asset<Engine::AudioClip> BackgroundMusic;
    Engine::Asset<Engine::AudioClip> UiClickSound;
};

// Lets callers start and stop the music without knowing its source or clip.
class IMusicService
{
public:
    virtual ~IMusicService() = default;

    virtual void Play() = 0;
    virtual void Stop() = 0;
};

/// Loops the background music from the start of the process.
class MusicService final : public IMusicService, public Engine::IInitializable
{
public:
    MusicService(const SoundConfiguration& soundConfig, const Engine::Spawner& spawner, ILoggingService& loggingService)
        : _soundConfig(soundConfig), _spawner(spawner), _logger(loggingService, "MUSIC SERVICE")
    {
    }

    void Initialize() override;
    void Play() override;
    void Stop() override { _audioSource->Stop(); }

private:
    // Held by reference, so the configuration has to outlive the service; the spawner below is a
    // copy.
    const SoundConfiguration& _soundConfig;
    Engine::Spawner _spawner;
    Logger _logger;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

// Plays on the UI channel, whose volume starts at one half and is not bound to a saved value.
class UiSoundService final : public Engine::IInitializable
{
public:
    UiSoundService(const SoundConfiguration& soundConfig, const Engine::Spawner& spawner)
        : _soundConfig(soundConfig), _spawner(spawner)
    {
    }

    void Initialize() override;
    /// The click, from its beginning.
    void Play() { _audioSource->Play(); }

private:
    const SoundConfiguration& _soundConfig;
    Engine::Spawner _spawner;
    Engine::Handle<Engine::AudioSource> _audioSource;
};

} // namespace Korvane
