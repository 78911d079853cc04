#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Entity.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine
{

class Component;
class Scope;
class World;

/// A named place in the world's hierarchy that carries components. The world owns it; hold it by `Handle`.
class Object final : public Entity
{
public:
    ~Object() override;

    World& GetWorld() const { return _world; }
    /// The scope that injected it. The object never outlives that scope.
    Scope& GetScope() const { return _scope; }

    const std::string& Name() const { return _name; }
    const std::string& Tag() const { return _tag; }
    std::string Path() const override;

    /// True when it and all its ancestors are switched on.
    bool IsActive() const { return _active; }
    bool IsActiveSelf() const { return _activeSelf; }
    void SetActive(bool active);

    /// Destroys it and its descendants at the end of the frame.
    void Destroy();
    /// Destroys them at once: handles read as empty from here on. Safe from the object's own callback.
    void DestroyNow();
    /// Spares a top-level object when the scene is unloaded.
    void KeepAcrossScenes() { _kept = true; }

    enum class Keep
    {
        LocalPose,
        WorldPose
    };

    Object* Parent() const { return _parent; }
    /// Whether it is `root` or lies anywhere below it.
    bool IsWithin(const Object& root) const
    {
        for (const Object* link = this; link; link = link->_parent)
            if (link == &root)
                return true;
        return false;
    }
    /// Invalid once a child is added, moved or destroyed at once; copy it before doing so in a loop.
    std::span<Object* const> Children() const { return {_children.data(), _children.size()}; }
    void SetParent(Object* parent, Keep keep = Keep::LocalPose);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    /// The nearest descendant of that name; "A/B" looks for B below A.
    Object* Find(std::string_view path) const;
    /// Changes whenever it, a descendant or a component of theirs is added, removed, reordered, or switched on or off.
    std::uint32_t TreeVersion() const { return _treeVersion; }

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalScale() const { return _local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Global().position; }
    Quat Rotation() const { return Global().rotation; }
    /// The product of the local scales; only approximate below a parent that is both turned and stretched.
    Vec3 Scale() const { return Global().scale; }
    const Mat4& Matrix() const { return Global(), _matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    /// Changes whenever its place in the world may have.
    std::uint32_t PoseVersion() const { return Global(), _poseVersion; }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// Its first component that is a `T`, which may be an interface.
    template <class T>
    T* Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// The same for one that its template must have; throws when there is none.
    template <class T>
    T& Require() const
    {
        T* component = Get<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }

    /// These look at the object itself first, and at inactive objects too.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren() const
    {
        T* match = Get<T>();
        for (auto child = _children.begin(); !match && child != _children.end(); ++child)
            match = (*child)->GetInChildren<T>();
        return match;
    }

    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> matches;
        ForEachComponent(
            [&](Component& component)
            {
                if (T* match = dynamic_cast<T*>(&component))
                    matches.push_back(match);
            });
        return matches;
    }

    /// Visits its components and then those of each descendant, in order.
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    friend class Component;
    friend class Spawner;
    friend class World;

    struct Transform
    {
        Vec3 position{0};
        Quat rotation = NoRotation;
        Vec3 scale{1};
    };

    Object(World& world, Scope& scope, std::string name);

    const Transform& Global() const
    {
        if (_moved)
            RefreshGlobal();
        return _global;
    }
    void RefreshGlobal() const;
    void MarkMoved();
    void MarkTreeChanged();
    std::vector<Object*>& Siblings() const;
    void Attach(Object* parent);
    void Detach();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& _world;
    Scope& _scope;
    std::string _name;
    std::string _tag;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;

    Transform _local;
    // A moved object's descendants are all marked as moved too.
    mutable bool _moved = true;
    mutable Transform _global;
    mutable Mat4 _matrix{1};
    mutable std::uint32_t _poseVersion = 0;
    std::uint32_t _treeVersion = 0;

    std::size_t _indexInWorld = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _kept = false;
    bool _dying = false;
};

} // namespace Engine
