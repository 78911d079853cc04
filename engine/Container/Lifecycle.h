#pragma once

// A registered service that implements any of these is created with its scope and called by it.
namespace Engine
{

/// Called while the scope is built, in registration order.
struct IInitializable
{
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

/// Called at the beginning of the frame after the scope was built, in registration order.
struct IStartable
{
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

/// Called every frame once the scope has started.
struct ITickable
{
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

/// Called when the scope ends, in reverse order of creation and before any of its services is freed.
struct IDisposable
{
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
