#pragma once

#include "engine/Container/Scope.h"
#include "engine/Scene/Component.h"

namespace Engine
{

/// The components that templates may name.
class ComponentRegistry
{
public:
    struct Type
    {
        std::string_view name;
        std::unique_ptr<Component> (*create)() = nullptr;
        void (*inject)(Component&, Scope&) = nullptr;
    };

    /// `name` is a literal, and begins with a capital.
    template <class T>
    void Add(std::string_view name)
    {
        _types[name] = {name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                        [](Component& component, Scope& scope) { scope.Inject(static_cast<T&>(component)); }};
    }

    const Type* Find(std::string_view name) const
    {
        const auto type = _types.find(name);
        return type == _types.end() ? nullptr : &type->second;
    }

private:
    std::unordered_map<std::string_view, Type> _types;
};

} // namespace Engine
