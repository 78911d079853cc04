/*
 * Builds a WAV file from the inside out as byte strings, each chunk wrapping contents that are
 * already complete, so its size is known when its header is written.
 */
#include "synth/Wav.h"

#include <cmath>
#include <cstdint>

namespace Synth
{
namespace
{

std::string LittleEndian(std::size_t value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the contents alone, without the name and the size field. Two-byte samples keep
// it even, so no padding is needed.
std::string Chunk(const char* name, const std::string& contents)
{
    return name + LittleEndian(contents.size(), 4) + contents;
}

} // namespace

std::string EncodeWav(const Samples& samples)
{
    constexpr int Uncompressed = 1;
    constexpr int Channels = 1;
    constexpr int SampleSize = 2;
    const std::string format = LittleEndian(Uncompressed, 2) + LittleEndian(Channels, 2) + LittleEndian(SampleRate, 4) +
                               LittleEndian(std::size_t{SampleRate} * SampleSize, 4) + LittleEndian(SampleSize, 2) +
                               LittleEndian(std::size_t{SampleSize} * 8, 2);
    std::string data;
    // The unsigned cast keeps the two's complement bits: -1 becomes -32767, stored as 01 80.
    for (const double sample : samples)
        data += LittleEndian(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), SampleSize);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

} // namespace Synth
