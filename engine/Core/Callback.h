#pragma once

#include <functional>

namespace Engine
{

class Component;

/// A call that someone else keeps for later on behalf of its owner. Once the owner is gone it does nothing, so no
/// keeper has to remember a guard. A component makes one with `Owned`.
class Callback
{
public:
    /// Does nothing.
    Callback() = default;

    /// For an owner that lives as long as the program, such as a service of the game's own scope.
    static Callback Lasting(std::function<void()> call)
    {
        return {[] { return true; }, std::move(call)};
    }

    void operator()() const
    {
        if (_call && _isOwnerAlive())
            _call();
    }

private:
    friend class Component;

    Callback(std::function<bool()> isOwnerAlive, std::function<void()> call)
        : _isOwnerAlive(std::move(isOwnerAlive)), _call(std::move(call))
    {
    }

    std::function<bool()> _isOwnerAlive;
    std::function<void()> _call;
};

} // namespace Engine
