#pragma once

#include "engine/Scene/Linker.h"
#include "framework/Skins/Applicators/ISkinApplicator.h"

namespace Korvane
{

struct ApplicatorMapItem
{
    void Describe(Engine::Fields& fields) { fields.Required("Applicator", Applicator).Required("visual", visual); }

    Engine::Handle<ISkinApplicator> Applicator;
    Engine::Handle<Engine::Object> visual;
};

/// Shows the first model that has the slot, if any, and hides the others.
inline ISkinApplicator* ShowModelFor(SkinSlot slot, const std::vector<ApplicatorMapItem>& models)
{
    ISkinApplicator* serving = nullptr;
    for (const ApplicatorMapItem& model : models)
    {
        const bool serves = !serving && model.Applicator->Shows(slot);
        model.visual->SetActive(serves);
        if (serves)
            serving = model.Applicator.Get();
    }
    return serving;
}

} // namespace Korvane
