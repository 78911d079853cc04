/*
 * Keeps a stack of scopes in which each new one gets the current top as its parent, and passes
 * Start and Tick on from the outermost inwards.
 */
#include "engine/Container/ScopeStack.h"

#include "engine/Container/ScopeBuilder.h"

namespace Engine
{

ScopeStack::ScopeStack(const Log& log) : _log(log) {}

ScopeStack::~ScopeStack()
{
    // Innermost first, since a scope points to its parent.
    while (!_scopes.empty())
        Pop();
}

Scope& ScopeStack::Push(const Configure& configure)
{
    ScopeBuilder builder;
    configure(builder);
    Scope* parent = _scopes.empty() ? nullptr : &Top();
    Scope& scope = *_scopes.emplace_back(std::make_unique<Scope>(parent, builder.Take(), _log));
    scope.Initialize();
    return scope;
}

void ScopeStack::Pop()
{
    // Off the stack before its services are disposed and freed.
    const std::unique_ptr<Scope> ending = std::move(_scopes.back());
    _scopes.pop_back();
}

void ScopeStack::Start()
{
    // The count is taken beforehand, so a scope pushed meanwhile waits for the next call.
    for (std::size_t i = 0, count = _scopes.size(); i < count; ++i)
        _scopes[i]->Start();
}

void ScopeStack::Tick()
{
    for (std::size_t i = 0, count = _scopes.size(); i < count; ++i)
        _scopes[i]->Tick();
}

} // namespace Engine
