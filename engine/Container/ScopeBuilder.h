#pragma once

#include "engine/Container/Channel.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Container/Scope.h"

namespace Engine
{

/// Collects a scope's registrations. A service answers to the interfaces listed after it, or to its own class when
/// none is; a later registration of a type hides an earlier one. Its constructor names what it depends on.
class ScopeBuilder
{
public:
    /// One instance, created when first asked for.
    template <class T, class... Interfaces>
    void Singleton()
    {
        Add<T, Interfaces...>([](Scope& scope) { return Owned(Create<T>(scope)); });
    }

    /// One instance for each scope that asks, built from that scope's services.
    template <class T, class... Interfaces>
    void Scoped()
    {
        Singleton<T, Interfaces...>();
        _registrations.back().scoped = true;
    }

    /// An object that someone else owns, and that outlives the scope.
    template <class T>
    void Instance(T& instance)
    {
        Provided<T>([&instance](Scope&) -> T& { return instance; });
    }

    /// An object that `provide` finds or makes when first asked for, and that the scope does not own.
    template <class T, class Provide>
    void Provided(Provide provide)
    {
        Add<T>([provide](Scope& scope) { return Registration::Instance(&provide(scope), [](void*) {}); });
    }

    /// A value that `make` returns when first asked for: a record, or a function that serves as a factory.
    template <class T, class... Interfaces, class Make>
    void Made(Make make)
    {
        Add<T, Interfaces...>([make](Scope& scope) { return Owned(std::make_unique<T>(make(scope))); });
    }

    template <class... Messages>
    void Channels()
    {
        (Singleton<Channel<Messages>>(), ...);
    }

    std::vector<Registration> Take() { return std::move(_registrations); }

private:
    /// Converts to whichever service a constructor's parameter asks for.
    template <class Owner, std::size_t>
    struct Dependency
    {
        Scope& scope;

        template <class T>
            requires(std::is_class_v<T> && !std::is_same_v<std::remove_cv_t<T>, Owner>)
        operator T&() const { return scope.Resolve<T>(); }

        template <class T>
        operator T*() const
        {
            return scope.TryResolve<T>();
        }
    };

    /// Tries the constructor with ever more parameters. Braces resolve them from left to right on every compiler.
    template <class T, std::size_t... Index>
    static std::unique_ptr<T> Create([[maybe_unused]] Scope& scope)
    {
        static_assert(!std::is_abstract_v<T> && sizeof...(Index) < 48, "no constructor of this class takes services");
        if constexpr (std::is_constructible_v<T, Dependency<T, Index>...>)
            return std::unique_ptr<T>(new T{Dependency<T, Index>{scope}...});
        else
            return Create<T, Index..., sizeof...(Index)>(scope);
    }

    template <class T>
    static Registration::Instance Owned(std::unique_ptr<T> instance)
    {
        return {instance.release(), [](void* owned) { std::default_delete<T>()(static_cast<T*>(owned)); }};
    }

    template <class T, class Interface>
    static void Bind(std::vector<Registration::Binding>& bindings)
    {
        if constexpr (std::is_base_of_v<Interface, T>)
            bindings.push_back({TypeOf<Interface>(), [](void* instance) -> void* {
                                    return static_cast<Interface*>(static_cast<T*>(instance));
                                }});
    }

    template <class T, class... Interfaces>
    void Add(std::function<Registration::Instance(Scope&)> create)
    {
        static_assert((std::is_base_of_v<Interfaces, T> && ...), "a service is bound only to what it implements");
        Registration& registration = _registrations.emplace_back(Registration{TypeOf<T>(), std::move(create)});
        if constexpr (sizeof...(Interfaces) == 0)
            Bind<T, T>(registration.bindings);
        (Bind<T, Interfaces>(registration.bindings), ...);
        Bind<T, IInitializable>(registration.lifecycle);
        Bind<T, IStartable>(registration.lifecycle);
        Bind<T, ITickable>(registration.lifecycle);
        Bind<T, IDisposable>(registration.lifecycle);
    }

    std::vector<Registration> _registrations;
};

} // namespace Engine
