#pragma once

#include "framework/Skins/Data/Skin.h"

namespace Korvane
{

/// Dresses one model. It only swaps meshes and keeps records: the wearing rules come with the skin commands.
class ISkinApplicator
{
public:
    virtual ~ISkinApplicator() = default;

    /// The skin last chosen for each slot, which comes back when a blocking or locked one is taken off.
    virtual Outfit& LastAppliedSkins() = 0;
    /// What is worn now.
    virtual Outfit& SkinsMap() = 0;
    /// The slots that the model has renderers for.
    virtual const std::vector<SkinSlot>& AvailableTypes() const = 0;

    /// Records the skin as worn even when the model cannot show it; none is ignored.
    virtual void ApplySkin(Skin* skin) = 0;
    /// Does nothing for a slot that the model cannot show.
    virtual void RemoveSkin(SkinSlot slot) = 0;
    virtual void ResetApplicator() = 0;

    bool Shows(SkinSlot slot) const { return std::count(AvailableTypes().begin(), AvailableTypes().end(), slot) > 0; }
};

} // namespace Korvane
