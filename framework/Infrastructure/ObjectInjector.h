#pragma once

#include "engine/Scene/Spawner.h"

namespace Korvane
{

/// Creates objects with the root scope's services, whichever scope asks. There is nothing to inject afterwards: an
/// object is injected as it is created.
class ObjectInjector
{
public:
    explicit ObjectInjector(const Engine::Spawner& container) : _container(container) {}

    Engine::Object& InjectFromTemplate(const Engine::Asset<Engine::Template>& source,
                                       Engine::Object* parent = nullptr) const
    {
        return _container.Spawn(source, {.parent = parent});
    }

    template <class T>
    T& InjectFromTemplate(const Engine::Asset<Engine::Template>& source, Engine::Object* parent = nullptr) const
    {
        return InjectFromTemplate(source, parent).Require<T>();
    }

private:
    Engine::Spawner _container;
};

} // namespace Korvane
