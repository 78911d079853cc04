#pragma once

#include <cstdint>

namespace Engine
{

/// A seeded source of random numbers that gives the same sequence on every target.
class Random
{
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
    float Range(float min, float max) { return min + (max - min) * Value(); }

    /// Uniform in [0, count); `count` is at least 1.
    int Index(std::uint64_t count) { return static_cast<int>(Next() % count); }

    /// One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return list[Index(list.size())];
    }

    /// A source of its own, for what is only looked at or heard and must not disturb the game's draws.
    Random Fork() { return Random(Next()); }

private:
    /// SplitMix64.
    std::uint64_t Next()
    {
        std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t _state;
};

} // namespace Engine
