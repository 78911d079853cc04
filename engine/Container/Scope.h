#pragma once

#include "engine/Core/TypeId.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine
{

class Log;
class Scope;

/// How one service comes to be, and the types it answers to. `ScopeBuilder` writes these.
struct Registration
{
    using Instance = std::unique_ptr<void, void (*)(void*)>;

    struct Binding
    {
        TypeId type;
        void* (*cast)(void*);
    };

    TypeId type;
    std::function<Instance(Scope&)> create;
    std::vector<Binding> bindings;
    /// The lifecycle interfaces that the service implements.
    std::vector<Binding> lifecycle;
    /// Every scope that asks gets an instance of its own.
    bool scoped = false;
};

/// Owns a set of services and hands them out by type; what it lacks it asks of its parent. `Scope` itself resolves
/// to the scope that is asked.
class Scope
{
public:
    Scope(Scope* parent, std::vector<Registration> registrations, const Log& log);
    Scope(const Scope&) = delete;
    ~Scope();

    /// The ancestor that has no parent, and outlives all the others.
    Scope& Outermost() { return _parent ? _parent->Outermost() : *this; }

    /// Throws when nothing is registered as `T`, which is a programming error.
    template <class T>
    T& Resolve()
    {
        return *static_cast<T*>(Require(TypeOf<T>()));
    }

    template <class T>
    T* TryResolve()
    {
        return static_cast<T*>(Find(TypeOf<T>()));
    }

    /// Calls the target's `Construct`, if it has one, with the services that it names: a reference for one it
    /// needs, a pointer for one it can do without.
    template <class T>
    void Inject(T& target)
    {
        if constexpr (requires { &T::Construct; })
            Call(target, &T::Construct);
    }

    /// Creates every service that has a lifecycle, then initializes them.
    void Initialize();
    /// Runs the start operations; only the first call does anything.
    void Start();
    void Tick();

private:
    struct Service
    {
        const Registration* registration;
        Registration::Instance instance;
    };

    template <class Parameter>
    Parameter Argument()
    {
        if constexpr (std::is_pointer_v<Parameter>)
            return TryResolve<std::remove_pointer_t<Parameter>>();
        else
            return Resolve<std::remove_reference_t<Parameter>>();
    }

    template <class T, class Base, class... Parameters>
    void Call(T& target, void (Base::*construct)(Parameters...))
    {
        (target.*construct)(Argument<Parameters>()...);
    }

    void* Require(TypeId type);
    void* Find(TypeId type);
    void* InstanceOf(const Registration& registration);

    template <class Interface>
    void Run(const Registration& registration, void (Interface::*operation)());

    Scope* _parent;
    const Log& _log;
    std::vector<Registration> _registrations;
    std::unordered_map<TypeId, std::pair<const Registration*, const Registration::Binding*>> _bindings;
    std::unordered_map<const Registration*, void*> _instances;
    /// In order of creation.
    std::vector<Service> _services;
    std::vector<const Registration*> _ticking;
    bool _started = false;
};

} // namespace Engine
