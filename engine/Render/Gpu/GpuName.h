#pragma once

#include <utility>

namespace Engine
{

/// Sole owner of one object of the graphics context, which must outlive it.
class GpuName
{
public:
    using Release = void (*)(unsigned name);

    GpuName() = default;
    GpuName(unsigned name, Release release) : _name(name), _release(release) {}
    GpuName(GpuName&& other) noexcept { *this = std::move(other); }
    GpuName& operator=(GpuName&& other) noexcept
    {
        std::swap(_name, other._name);
        std::swap(_release, other._release);
        return *this;
    }
    ~GpuName()
    {
        if (_name != 0)
            _release(_name);
    }

    unsigned Get() const { return _name; }

private:
    unsigned _name = 0;
    Release _release = nullptr;
};

} // namespace Engine
