/*
 * Keeps the object tree and each object's place in the world. Setters change the local pose and
 * mark the object and all below it as moved; RefreshGlobal later rebuilds the world values from
 * the parent's. Changes to the tree raise a version on the object and its ancestors, while
 * activation and destruction are left to the world.
 */
#include "engine/Scene/Object.h"

#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Core/TypeId.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/World.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine
{
namespace
{

/// What is scaled to nothing has no inside to measure in.
Vec3 Divide(Vec3 value, Vec3 scale)
{
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// Direct children come before deeper ones; after that each child's whole subtree is searched
// before the next child's.
Object* FindNamed(const Object& parent, std::string_view name)
{
    for (Object* child : parent.Children())
        if (child->Name() == name)
            return child;
    for (const Object* child : parent.Children())
        if (Object* match = FindNamed(*child, name))
            return match;
    return nullptr;
}

} // namespace

Object::Object(World& world, Scope& scope, std::string name) : _world(world), _scope(scope), _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const
{
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(_activeSelf, active) == active)
        return;
    MarkTreeChanged();
    _world.RefreshActivation(*this);
}

void Object::Destroy()
{
    // Only queues the object, so it is still there when this returns.
    _world._doomed.emplace_back(this);
}

void Object::DestroyNow()
{
    _world.DestroyNow(*this);
}

void Object::SetParent(Object* parent, Keep keep)
{
    if (parent == _parent || _dying)
        return;
    // Checked before anything changes, so that a throw leaves the tree as it was. Moving an object
    // below itself would make a loop that the walks up the parents never leave.
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->_parent)
        if (ancestor == this || ancestor->_dying)
            throw std::logic_error(fmt::format("{} cannot be moved under {}", Path(), parent->Path()));

    // Must be read before Detach, which clears the parent that the world pose depends on.
    const Transform before = Global();
    Detach();
    Attach(parent);
    if (keep == Keep::WorldPose)
    {
        SetPose(before.position, before.rotation);
        // An object of world scale 2 under a parent of scale 4 gets the local scale 0.5.
        SetLocalScale(parent ? Divide(before.scale, parent->Scale()) : before.scale);
    }
    // Comes last, so that steps run by the change of activation find the object in its new place.
    _world.RefreshActivation(*this);
}

int Object::SiblingIndex() const
{
    return static_cast<int>(std::find(Siblings().begin(), Siblings().end(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index)
{
    if (_dying)
        return;
    std::vector<Object*>& siblings = Siblings();
    // Removed first, so the index counts the other siblings. With A, B, C, moving A to 2 gives B,
    // C, A; a larger index does the same, and a negative one puts it first.
    std::erase(siblings, this);
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    MarkTreeChanged();
}

Object* Object::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    Object* first = FindNamed(*this, path.substr(0, slash));
    // Only the first match of each name is followed: "A/B" gives null if that A has no B below it,
    // even if another A has.
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

void Object::SetLocalPosition(Vec3 position)
{
    if (std::exchange(_local.position, position) != position)
        MarkMoved();
}

void Object::SetLocalRotation(Quat rotation)
{
    if (rotation == _local.rotation)
        return;
    // Kept at unit length, because SetRotation and ToLocal use the conjugate as the inverse, which
    // holds only for unit quaternions.
    _local.rotation = glm::normalize(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale)
{
    if (std::exchange(_local.scale, scale) != scale)
        MarkMoved();
}

void Object::SetPosition(Vec3 position)
{
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Object::SetRotation(Quat rotation)
{
    // Takes the parent's rotation off: for 90 degrees in the world under a parent at 30, about the
    // same axis, the local rotation is 60.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Object::ToWorld(Vec3 localPoint) const
{
    return Matrix() * Vec4{localPoint, 1};
}

Vec3 Object::ToLocal(Vec3 worldPoint) const
{
    // Undoes the transforms from the top of the hierarchy down, without a matrix inverse, so that
    // a scale of zero is no obstacle. At position 10 with scale 2, the point 16 becomes 3.
    const Vec3 inParent = _parent ? _parent->ToLocal(worldPoint) : worldPoint;
    return Divide(glm::conjugate(_local.rotation) * (inParent - _local.position), _local.scale);
}

void Object::ForEachComponent(const std::function<void(Component&)>& visit) const
{
    for (const auto& component : _components)
        visit(*component);
    for (const Object* child : _children)
        child->ForEachComponent(visit);
}

void Object::RefreshGlobal() const
{
    _global = _local;
    _matrix = ToMatrix(_local.position, _local.rotation, _local.scale);
    if (_parent)
    {
        _matrix = _parent->Matrix() * _matrix;
        // The scale is multiplied axis by axis. Under a rotated child of an unevenly scaled parent
        // only the matrix holds the exact shape, as a separate scale cannot express shear.
        _global = {_matrix[3], _parent->Rotation() * _local.rotation, _parent->Scale() * _local.scale};
    }
    _moved = false;
    ++_poseVersion;
}

void Object::MarkMoved()
{
    // An object already marked has marked its children, so the walk can stop there. This relies on
    // RefreshGlobal reading the parent's values before it clears its own mark.
    if (!std::exchange(_moved, true))
        for (Object* child : _children)
            child->MarkMoved();
}

void Object::MarkTreeChanged()
{
    for (Object* object = this; object; object = object->_parent)
        ++object->_treeVersion;
}

std::vector<Object*>& Object::Siblings() const
{
    return _parent ? _parent->_children : _world._roots;
}

void Object::Attach(Object* parent)
{
    // Set first, because Siblings picks the list by the parent: its children, or the world's roots
    // when it is null.
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    MarkTreeChanged();
}

void Object::Detach()
{
    // Must precede the clearing of the parent, or the old ancestors would not learn of the change.
    MarkTreeChanged();
    std::erase(Siblings(), this);
    _parent = nullptr;
}

void Object::ThrowMissing(const std::type_info& type) const
{
    throw ContentError(fmt::format("{}: needs a component {}", Path(), FullNameOf(type)));
}

} // namespace Engine
