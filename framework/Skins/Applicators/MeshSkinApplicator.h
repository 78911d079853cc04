#pragma once

#include "engine/Render/MeshRenderer.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/Handle.h"
#include "framework/Skins/Applicators/ISkinApplicator.h"

namespace Korvane
{

/// Where a model shows one slot: on a skinned `Renderer`, or on a rigid `Filter`.
struct MeshSkinApplicatorPart
{
    void Describe(Engine::Fields& fields);
    void Show(const Skin* skin) const;

    SkinSlot SkinType = SkinSlot::BodySkin;
    Engine::Handle<Engine::SkinnedMeshRenderer> Renderer;
    Engine::Handle<Engine::MeshRenderer> Filter;
    /// Shown while the slot is empty. A hat takes a costume off, and somebody must be left to wear it.
    Engine::Asset<Engine::Mesh> Bare;
};

class MeshSkinApplicator : public Engine::Component, public ISkinApplicator
{
public:
    void Describe(Engine::Fields& fields) override { fields("parts", _parts); }
    void Construct();

    Outfit& LastAppliedSkins() override { return _lastApplied; }
    Outfit& SkinsMap() override { return _worn; }
    const std::vector<SkinSlot>& AvailableTypes() const override { return _availableTypes; }

    void ApplySkin(Skin* skin) override;
    void RemoveSkin(SkinSlot slot) override;
    void ResetApplicator() override;

private:
    /// Of two parts for one slot the later serves.
    const MeshSkinApplicatorPart* PartFor(SkinSlot slot) const;

    Outfit _lastApplied;
    Outfit _worn;
    std::vector<MeshSkinApplicatorPart> _parts;
    std::vector<SkinSlot> _availableTypes;
};

} // namespace Korvane
