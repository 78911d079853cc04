/*
 * Pairs a plain pointer with its target's identity and compares generations at each access. The
 * generation lives in a slot outside the target, so the check does not read the target itself.
 */
#pragma once

#include "engine/Scene/Entity.h"

#include <type_traits>

namespace Engine
{

[[noreturn]] void ThrowEmptyHandle();

/// A pointer to an object, a component or a component's interface that reads as empty once its target is destroyed.
/// Using an empty one throws.
template <class T>
class Handle
{
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class Target>
        requires std::is_convertible_v<Target*, T*> Handle(Target* target) : _target(target)
        {
            if (!target)
                return;
            // An interface need not derive from Entity, so its identity is reached by a cast at
            // run time, which throws std::bad_cast if the target is no Entity.
            if constexpr (std::is_base_of_v<Entity, Target>)
                _identity = target->GetIdentity();
            else
                _identity = dynamic_cast<const Entity&>(*target).GetIdentity();
        }

        // Goes through Get, so that a stale handle converts to an empty one.
        template <class Target>
            requires std::is_convertible_v<Target*, T*> Handle(const Handle<Target>& other) : Handle(other.Get()) {}

            T* Get() const
            {
                return _identity.IsCurrent() ? _target : nullptr;
            }
            explicit operator bool() const
            {
                return _identity.IsCurrent();
            }

            T& operator*() const
            {
                return *operator->();
            }
            T* operator->() const
            {
                if (!_identity.IsCurrent())
                    ThrowEmptyHandle();
                return _target;
            }

            // Handles that are unset or whose targets are gone all compare equal.
            bool operator==(const Handle& other) const
            {
                return Get() == other.Get();
            }

        private:
            T* _target = nullptr;
            Identity _identity;
};

} // namespace Engine
