#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class Log;
class Scope;
class ScopeBuilder;

/// The application's scopes, each a child of the one below: the engine's, the game's, the current scene's.
class ScopeStack
{
public:
    using Configure = std::function<void(ScopeBuilder&)>;

    explicit ScopeStack(const Log& log);
    ~ScopeStack();

    /// Builds a new innermost scope and runs its initialize operations.
    Scope& Push(const Configure& configure);
    void Pop();

    Scope& Top() const { return *_scopes.back(); }
    std::size_t Depth() const { return _scopes.size(); }

    void Start();
    void Tick();

private:
    const Log& _log;
    std::vector<std::unique_ptr<Scope>> _scopes;
};

} // namespace Engine
