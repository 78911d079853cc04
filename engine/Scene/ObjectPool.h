#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Spawner.h"
#include "engine/Scene/Template.h"

namespace Engine
{

/// Any pool, so that pools of different items can be kept side by side.
struct IPool
{
    virtual ~IPool() = default;
};

/// Hands out the objects of one template and takes them back, creating more when it runs dry. The world owns them
/// throughout; one that is destroyed simply does not come back.
template <class T>
class ObjectPool : public IPool
{
public:
    ObjectPool(const Spawner& spawner, Asset<Template> source, int capacity) : _spawner(spawner), _source(source)
    {
        for (int i = 0; i < capacity; ++i)
            _idle.emplace_back(&_spawner.Spawn<T>(_source, {.active = false}));
    }

    /// An active item, as the last child of `parent`.
    T& Rent(Object* parent = nullptr)
    {
        std::erase(_idle, Handle<T>());
        if (_idle.empty())
            return _spawner.Spawn<T>(_source, {.parent = parent, .active = true});
        T& item = *_idle.back();
        _idle.pop_back();
        item.GetObject().SetParent(parent);
        item.GetObject().SetActive(true);
        return item;
    }

    /// Deactivates the item and detaches it from its parent.
    void Return(T& item)
    {
        item.GetObject().SetActive(false);
        item.GetObject().SetParent(nullptr);
        _idle.emplace_back(&item);
    }

private:
    Spawner _spawner;
    Asset<Template> _source;
    std::vector<Handle<T>> _idle;
};

} // namespace Engine
