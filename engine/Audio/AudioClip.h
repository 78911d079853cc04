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
    /// The device is opened at this rate too, so that no frame is spent on resampling.
    static constexpr int SampleRate = 24000;

    /// A file that is still on its way gives an empty clip that knows where it will be.
    static std::unique_ptr<AudioClip> Load(const Assets& assets, const std::string& path);

    float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }

    std::string path;
    std::vector<std::int16_t> samples;
    /// Set while the file is on its way, for `Audio` to read it from once it has come.
    const Assets* arrivingFrom = nullptr;
};

} // namespace Engine
