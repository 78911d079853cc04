/*
 * Ties a scene component to a body in the collision world. `Describe` settles the shape and its
 * offset, `OnActivate` makes a body from them at the object's pose and has `Physics` track it, and
 * `FollowObject` carries later changes of pose and scale over until `OnDeactivate` gives the body
 * up. `BodyPoseAt` and `ObjectPoseAt` convert between the two frames by `_offset` and `_scale`, so
 * `_scale` must be set before either is used.
 */
#include "engine/Physics/Collider.h"

#include "engine/Core/Fields.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// The shapes as content names them. An extrusion is a hull of an outline in x and y, one deep along z.
enum class ShapeName
{
    // Up to `Hull` the order must match `CollisionShapeKind`, since `Describe` casts between the
    // two.
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Hull,
    Extrusion,
};

constexpr auto EnumNames(ShapeName)
{
    using enum ShapeName;
    return std::to_array<EnumName<ShapeName>>({{Box, "Box"},
                                               {Sphere, "Sphere"},
                                               {Capsule, "Capsule"},
                                               {Cylinder, "Cylinder"},
                                               {Hull, "Hull"},
                                               {Extrusion, "Extrusion"}});
}

} // namespace

void Collider::Describe(Fields& fields)
{
    auto name = static_cast<ShapeName>(_shape.kind);
    fields("shape", name)("size", _shape.size)("position", _offset.position)("rotation", _offset.rotation);
    fields("stopsCamera", _stopsCamera);
    fields.Require("size", glm::all(glm::greaterThan(_shape.size, Vec3(0))), "must be positive");
    _shape.kind = name == ShapeName::Extrusion ? CollisionShapeKind::Hull : static_cast<CollisionShapeKind>(name);

    if (name == ShapeName::Extrusion)
    {
        std::vector<Vec2> outline;
        fields("points", outline);
        // Each outline point gives two, at z -0.5 and 0.5, so a triangle makes a hull of six
        // points and `size.z` is its depth.
        for (const Vec2 point : outline)
            _shape.points.insert(_shape.points.end(), {Vec3(point, -0.5f), Vec3(point, 0.5f)});
        fields.Require("points", outline.size() >= 3, "needs three or more");
    }
    else if (name == ShapeName::Hull)
    {
        fields("points", _shape.points);
        fields.Require("points", _shape.points.size() >= 4, "needs four or more");
    }
}

BodyBounds Collider::Bounds() const
{
    const Vec3 position = GetObject().Position();
    return _body ? _physics->Collision().BoundsOf(_body) : BodyBounds{position, position};
}

void Collider::OnActivate()
{
    const Object& object = GetObject();
    _scale = _kind == BodyKind::Character ? Vec3(1) : object.Scale();
    _body =
        _physics->Collision().Add(ScaledShape(), BodyPoseAt({object.Position(), object.Rotation()}), _kind, _material);
    if (!_stopsCamera)
        _physics->Collision().SetLayers(_body, Layers::All & ~Layers::CameraStop);
    _physics->Track(*this);
}

void Collider::OnDeactivate()
{
    // `Untrack` finds its entries by `_body`, so it must come before the id is cleared.
    _physics->Untrack(*this);
    _physics->Collision().Remove(std::exchange(_body, {}));
}

void Collider::VisitTriggers()
{
    // Without a body only the flag is set, and `Physics::Track` adds the visitor on activation. A
    // second call does nothing, so no body is listed twice.
    if (!std::exchange(_visitsTriggers, true) && _body)
        _physics->AddVisitor(_body);
}

void Collider::FollowObject(float seconds)
{
    const Object& object = GetObject();
    CollisionWorld& collision = _physics->Collision();
    if (glm::distance(object.Scale(), _scale) > 1e-4f)
    {
        _scale = object.Scale();
        collision.SetShape(_body, ScaledShape());
    }

    // It is the other way round with a dynamic body: its object follows it.
    if (_kind == BodyKind::Dynamic)
        return;
    const Pose pose = BodyPoseAt({object.Position(), object.Rotation()});
    if (seconds > 0)
        collision.Move(_body, pose, seconds);
    else
        collision.Place(_body, pose);
}

/// Exact for a shape that is turned by quarters within its object, or whose object is scaled evenly.
CollisionShape Collider::ScaledShape() const
{
    CollisionShape shape = _shape;
    const glm::mat3 axes = glm::mat3_cast(_offset.rotation);
    // The squared parts of a unit axis add up to 1, and so weigh the object's scale along it. With
    // a scale of (2, 3, 1), a quarter turn about z gives x the factor 3, and an eighth turn 0.5 *
    // 2 + 0.5 * 3 = 2.5.
    for (int axis = 0; axis < 3; ++axis)
        shape.size[axis] *= glm::dot(axes[axis] * axes[axis], _scale);
    return shape;
}

Pose Collider::BodyPoseAt(const Pose& object) const
{
    return {object.position + object.rotation * (_offset.position * _scale), object.rotation * _offset.rotation};
}

Pose Collider::ObjectPoseAt(const Pose& body) const
{
    // Undoes `BodyPoseAt`. The rotation comes first, because the offset is turned by the object's
    // rotation, not the body's.
    const Quat rotation = body.rotation * glm::conjugate(_offset.rotation);
    return {body.position - rotation * (_offset.position * _scale), rotation};
}

} // namespace Engine
