/*
 * Builds services on first request, keeps them in order of creation and drives their lifecycle. A
 * request passes from Require to Find, which climbs the parents to a binding, then to InstanceOf,
 * which creates the object or returns the one it has. Creation asks the scope for constructor
 * arguments in turn, so one request can build a chain. Initialize comes first, then Start, which
 * fills the list that Tick runs.
 */
#include "engine/Container/Scope.h"

#include "engine/Container/Lifecycle.h"
#include "engine/Core/Log.h"

#include <fmt/format.h>

namespace Engine
{
namespace
{

template <class Interface>
const Registration::Binding* LifecycleOf(const Registration& registration)
{
    for (const auto& binding : registration.lifecycle)
        if (binding.type == TypeOf<Interface>())
            return &binding;
    return nullptr;
}

} // namespace

Scope::Scope(Scope* parent, std::vector<Registration> registrations, const Log& log)
    : _parent(parent), _log(log), _registrations(std::move(registrations))
{
    // The map points into _registrations, which must not change from here on.
    for (const Registration& registration : _registrations)
        for (const auto& binding : registration.bindings)
            _bindings[binding.type] = {&registration, &binding};
}

Scope::~Scope()
{
    // Every Dispose runs before anything is freed. Freeing then goes backwards, so a service goes
    // before those that its constructor asked for.
    for (std::size_t i = _services.size(); i-- > 0;)
        Run(*_services[i].registration, &IDisposable::Dispose);
    while (!_services.empty())
        _services.pop_back();
}

void Scope::Initialize()
{
    for (const Registration& registration : _registrations)
        if (!registration.lifecycle.empty())
            InstanceOf(registration);
    // A second pass, so that Initialize finds the other lifecycle services built. Its exceptions
    // reach the caller, unlike those in Run.
    for (const Registration& registration : _registrations)
        if (const auto* binding = LifecycleOf<IInitializable>(registration))
            static_cast<IInitializable*>(binding->cast(InstanceOf(registration)))->Initialize();
}

void Scope::Start()
{
    if (std::exchange(_started, true))
        return;
    for (const Registration& registration : _registrations)
    {
        Run(registration, &IStartable::Start);
        if (LifecycleOf<ITickable>(registration))
            _ticking.push_back(&registration);
    }
}

void Scope::Tick()
{
    for (const Registration* registration : _ticking)
        Run(*registration, &ITickable::Tick);
}

// A std::exception is logged under the service's name and stops here, so the remaining services
// still get their call.
template <class Interface>
void Scope::Run(const Registration& registration, void (Interface::*operation)())
{
    try
    {
        if (const auto* binding = LifecycleOf<Interface>(registration))
            (static_cast<Interface*>(binding->cast(InstanceOf(registration)))->*operation)();
    }
    catch (const std::exception& error)
    {
        _log.Error(fmt::format("{}: {}", FullNameOf(registration.type), error.what()));
    }
}

void* Scope::Require(TypeId type)
{
    void* service = Find(type);
    if (!service)
        throw std::logic_error(fmt::format("{} is not registered", FullNameOf(type)));
    return service;
}

void* Scope::Find(TypeId type)
{
    if (type == TypeOf<Scope>())
        return this;
    for (Scope* owner = this; owner; owner = owner->_parent)
        if (const auto found = owner->_bindings.find(type); found != owner->_bindings.end())
        {
            // A scoped service is built and kept by the scope that was asked, even if a parent
            // registered it; any other belongs to the registering scope and is shared by its
            // descendants.
            const auto [registration, binding] = found->second;
            return binding->cast((registration->scoped ? this : owner)->InstanceOf(*registration));
        }
    return nullptr;
}

void* Scope::InstanceOf(const Registration& registration)
{
    // An entry without an instance marks a service whose constructor is still running.
    if (const auto [known, isNew] = _instances.try_emplace(&registration, nullptr); !isNew)
    {
        if (!known->second)
            throw std::logic_error(fmt::format("{} depends on itself", FullNameOf(registration.type)));
        return known->second;
    }
    try
    {
        Registration::Instance instance = registration.create(*this);
        // Dependencies were added while create ran, so they stand before the service that needs
        // them.
        _services.push_back({&registration, std::move(instance)});
    }
    catch (...)
    {
        // Without this, the next request would be reported as a cycle.
        _instances.erase(&registration);
        throw;
    }
    // Looked up afresh, because nested creation may have rehashed the map and invalidated its
    // iterators.
    return _instances[&registration] = _services.back().instance.get();
}

} // namespace Engine
