#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace Testing
{

/// Sets an environment variable for as long as it lives.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const std::string& value) : _name(name)
    {
        if (const char* before = std::getenv(name))
            _before = before;
        setenv(name, value.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _before;
};

/// Puts the process in the time zone that `TZ` names, for as long as it lives.
class ScopedZone
{
public:
    explicit ScopedZone(const std::string& zone)
    {
        _zone.emplace("TZ", zone);
        tzset();
    }
    ScopedZone(const ScopedZone&) = delete;
    ~ScopedZone()
    {
        _zone.reset();
        tzset();
    }

private:
    std::optional<ScopedEnvironment> _zone;
};

} // namespace Testing
