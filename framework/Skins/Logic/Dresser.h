#pragma once

#include "framework/Skins/Applicators/ISkinApplicator.h"

namespace Korvane
{

/// The wearing rules, for one change of clothes. Nothing that it has put on comes off again within that change, so
/// the change ends however the catalogue's skins block each other, and leaves no worn skin blocking another.
class Dresser
{
public:
    explicit Dresser(ISkinApplicator& applicator) : _applicator(applicator) {}

    void PutOn(Skin& skin);
    /// False when the slot was empty.
    bool TakeOff(SkinSlot slot);
    /// The slot's last chosen skin comes back in its place.
    void Revert(SkinSlot slot);

    /// Empties the slot by no rule, also on a model that cannot show it.
    static void Strip(ISkinApplicator& applicator, SkinSlot slot);

private:
    void Wear(Skin& skin);
    void Vacate(SkinSlot slot);
    void RefillFreedSlots();

    ISkinApplicator& _applicator;
    std::vector<const Skin*> _putOn;
    std::vector<SkinSlot> _freed;
};

} // namespace Korvane
