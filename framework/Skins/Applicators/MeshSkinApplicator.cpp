/*
 * Dresses a model by swapping the meshes of its parts, each of which serves one slot. Applying and
 * removing look up the slot's part and record the change in the worn map. Construct has to run
 * first, because it builds the slot list from the parts and puts every part back to its bare mesh.
 */
#include "framework/Skins/Applicators/MeshSkinApplicator.h"

#include "engine/Assets/Assets.h"
#include "engine/Render/Meshes/Mesh.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{
using namespace Engine;

void MeshSkinApplicatorPart::Describe(Fields& fields)
{
    fields.Required("SkinType", SkinType)("Renderer", Renderer)("Filter", Filter)("Bare", Bare);
    // Show relies on this: without a Renderer it goes straight to the Filter.
    fields.Require("Renderer", bool(Renderer) != bool(Filter), "a part has either a Renderer or a Filter");
}

void MeshSkinApplicatorPart::Show(const Skin* skin) const
{
    (Renderer ? Renderer->mesh : Filter->mesh) = skin ? skin->Mesh : Bare;
}

void MeshSkinApplicator::Construct()
{
    _availableTypes.clear();
    for (const MeshSkinApplicatorPart& part : _parts)
        _availableTypes.push_back(part.SkinType);
    ResetApplicator();
}

void MeshSkinApplicator::ApplySkin(Skin* skin)
{
    if (!skin)
        return;
    if (const MeshSkinApplicatorPart* part = PartFor(skin->Slot))
        part->Show(skin);
    // Recorded even when no part shows the slot, so the outfit can hold skins that this model
    // cannot display.
    _worn[skin->Slot] = skin;
}

void MeshSkinApplicator::RemoveSkin(SkinSlot slot)
{
    const MeshSkinApplicatorPart* part = PartFor(slot);
    if (!part || !_worn.Get(slot))
        return;
    part->Show(nullptr);
    // Nulled, not erased: Dresser::Wear reaches this while it iterates over the same map, and
    // erasing would invalidate its iterators.
    _worn[slot] = nullptr;
}

void MeshSkinApplicator::ResetApplicator()
{
    for (const MeshSkinApplicatorPart& part : _parts)
        part.Show(nullptr);
    _lastApplied.Clear();
    _worn.Clear();
}

const MeshSkinApplicatorPart* MeshSkinApplicator::PartFor(SkinSlot slot) const
{
    const auto found =
        std::find_if(_parts.rbegin(), _parts.rend(), [&](const auto& part) { return part.SkinType == slot; });
    return found == _parts.rend() ? nullptr : &*found;
}

} // namespace Korvane
