/*
 * Decodes a WAV file with SDL and copies its samples into an `AudioClip`. A file that does not
 * have the device's format is refused, not converted.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Assets/Assets.h"

#include <SDL_audio.h>
#include <fmt/format.h>

namespace Engine
{

std::unique_ptr<AudioClip> AudioClip::Load(const Assets& assets, const std::string& path)
{
    if (assets.IsArriving(path, Extension))
        return std::make_unique<AudioClip>(AudioClip{.path = path, .arrivingFrom = &assets});
    const std::string file = assets.ReadFile(path, Extension);
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, &format, &bytes,
                        &size))
        throw ContentError(fmt::format("{}{}: {}", path, Extension, SDL_GetError()));
    // Frees SDL's buffer on both ways out: the throw below, and the return, which copies the
    // samples first.
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (format.channels != 1 || format.freq != SampleRate || format.format != AUDIO_S16SYS || size == 0)
        throw ContentError(fmt::format("{}{}: expected mono, 16-bit sound at {} Hz", path, Extension, SampleRate));

    const auto* samples = reinterpret_cast<const std::int16_t*>(bytes);
    // `size` is in bytes: 48000 of them make 24000 samples, or one second.
    return std::make_unique<AudioClip>(AudioClip{path, {samples, samples + size / sizeof(std::int16_t)}, nullptr});
}

} // namespace Engine
