#pragma once

#include "engine/Render/Drawable.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class SkinnedMeshRenderer;
struct Mesh;

/// Makes bones of the objects below it, at rest as the template poses them. It draws the meshes of all the
/// `SkinnedMeshRenderer`s under its parent as one.
class Skeleton final : public Drawable
{
public:
    void Construct(Renderer& renderer);

    /// Takes a point of the resting skeleton to where the bone now has it. What names no bone stays where it is.
    Mat4 Deformation(std::string_view bone) const;

    void AddTo(DrawList& list, Quat cameraRotation) const override;

private:
    struct Bone
    {
        Handle<Object> object;
        Mat4 fromRest{1};
    };

    void AddBonesBelow(const Object& parent);
    Mat4 PoseOf(const Object& bone) const;

    std::map<std::string, Bone, std::less<>> _bones;
    std::vector<Handle<SkinnedMeshRenderer>> _slots;
    /// What the frame's model points to.
    mutable std::vector<const Mesh*> _worn;
};

} // namespace Engine
