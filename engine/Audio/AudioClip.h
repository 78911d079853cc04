#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{

class Assets;

/// A sound, as the build rendered it from its recipe: mono and 16-bit.
struct AudioClip
{
    static constexpr std::string_view Extension = ".wav";

    static std::unique_ptr<AudioClip> Load(Assets& assets, const std::string& path);

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    std::string path;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;
};

} // namespace Engine
