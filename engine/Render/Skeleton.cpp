/*
 * Deforms skinned meshes by bones and lists them for drawing. Construct records each object below
 * as a bone with the inverse of its rest pose, and Deformation later multiplies the current pose
 * by that inverse. AddTo gathers the meshes worn this frame into one model entry.
 */
#include "engine/Render/Skeleton.h"

#include "engine/Core/Math.h"
#include "engine/Render/DrawList.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/Object.h"

namespace Engine
{

void Skeleton::Construct(Renderer& renderer)
{
    Drawable::Construct(renderer);
    const Object& root = GetObject();
    AddBonesBelow(root);
    // The search starts at the parent, where there is one, so that renderers beside the skeleton
    // are found too.
    for (SkinnedMeshRenderer* slot : (root.Parent() ? *root.Parent() : root).GetAllInChildren<SkinnedMeshRenderer>())
        _slots.emplace_back(slot);
}

void Skeleton::AddBonesBelow(const Object& parent)
{
    for (Object* bone : parent.Children())
    {
        // Of several bones with one name, the first in depth-first order is kept.
        _bones.try_emplace(bone->Name(), Bone{bone, glm::inverse(PoseOf(*bone))});
        AddBonesBelow(*bone);
    }
}

Mat4 Skeleton::PoseOf(const Object& bone) const
{
    // Built from local poses, because a character that pops in from no size has a world matrix with no inverse.
    Mat4 pose(1);
    for (const Object* link = &bone; link && link != &GetObject(); link = link->Parent())
        pose = ToMatrix(link->LocalPosition(), link->LocalRotation(), link->LocalScale()) * pose;
    return pose;
}

Mat4 Skeleton::Deformation(std::string_view name) const
{
    const auto bone = _bones.find(name);
    // At rest the two matrices cancel out. For a bone moved from x = 2 to x = 5, a point at 2 goes
    // to 0 and then to 5.
    return bone != _bones.end() && bone->second.object ? PoseOf(*bone->second.object) * bone->second.fromRest : Mat4(1);
}

void Skeleton::AddTo(DrawList& list, Quat) const
{
    _worn.clear();
    for (const Handle<SkinnedMeshRenderer>& slot : _slots)
        if (slot && slot->IsActive() && slot->mesh)
            _worn.push_back(slot->mesh.Get());
    if (!_worn.empty())
        list.models.push_back(
            {.meshes = _worn, .matrix = GetObject().Matrix(), .tint = Color().WithAlpha(shown), .skeleton = this});
}

} // namespace Engine
