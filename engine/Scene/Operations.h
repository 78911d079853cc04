#pragma once

#include "engine/Scene/OperationArgument.h"

#include <functional>

namespace Engine
{

class Component;
class Object;

using Operation = std::function<void(const OperationArgument&)>;

/// The operations that a component lets templates and animation events call by name:
///
///     void Expose(Operations& operations) override { operations("Close", &UIScreen::Close); }
///
/// One takes nothing, or one `bool`, `float`, `Vec2` or `std::string_view`.
class Operations
{
public:
    /// The component's operation of that name; empty when it has none.
    static Operation Find(Component& component, std::string_view name);
    /// Calls it, if there is one, and allocates nothing.
    static void Call(Component& component, std::string_view name, const OperationArgument& argument);
    /// Calls the operation of that name on each of the object's components that has one.
    static void Send(Object& object, std::string_view name, const OperationArgument& argument = {});

    template <class T, class Result, class... Parameter>
    Operations& operator()(std::string_view name, Result (T::*operation)(Parameter...))
    {
        if (name != _wanted)
            return *this;
        const auto call =
            [&target = static_cast<T&>(_component), operation]([[maybe_unused]] const OperationArgument& given)
        { (target.*operation)(std::get<std::decay_t<Parameter>>(given)...); };
        if (_argument)
            call(*_argument);
        else
            _found = call;
        return *this;
    }

private:
    Operations(Component& component, std::string_view wanted) : _component(component), _wanted(wanted) {}

    Component& _component;
    std::string_view _wanted;
    /// Given when the operation is to be called instead of found.
    const OperationArgument* _argument = nullptr;
    Operation _found;
};

} // namespace Engine
