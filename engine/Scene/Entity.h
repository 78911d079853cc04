#pragma once

#include <cstdint>
#include <string>

namespace Engine
{

/// A slot of the world's table, and the generation that the slot had when it was handed out.
struct Identity
{
    std::uint32_t* slot = nullptr;
    std::uint32_t generation = 0;

    bool IsCurrent() const { return slot && *slot == generation; }
};

/// What a handle can point to, and what can own a routine, a tween or a callback: an object or a component.
class Entity
{
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// False from its destruction until it is freed at the end of that frame.
    bool IsAlive() const { return _identity.IsCurrent(); }
    Identity GetIdentity() const { return _identity; }

    /// The names from the top of its hierarchy down to it, for diagnostics.
    virtual std::string Path() const = 0;

private:
    friend class World;

    Identity _identity;
};

} // namespace Engine
