#pragma once

#include <cstdint>

namespace Engine
{

/// Keeps one of SDL's subsystems running for as long as it lives.
class Subsystem
{
public:
    explicit Subsystem(std::uint32_t flag);
    ~Subsystem();
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;

    /// When false, `SDL_GetError` says why.
    bool IsRunning() const { return _isRunning; }

private:
    std::uint32_t _flag;
    bool _isRunning;
};

} // namespace Engine
