#include "framework/Skins/Logic/Dresser.h"

namespace Korvane
{

void Dresser::PutOn(Skin& skin)
{
    Wear(skin);
    RefillFreedSlots();
}

bool Dresser::TakeOff(SkinSlot slot)
{
    if (!_applicator.SkinsMap().Get(slot))
        return false;
    Vacate(slot);
    RefillFreedSlots();
    return true;
}

void Dresser::Revert(SkinSlot slot)
{
    // Its own slot is refilled first, and so has the say when the skins that come back block each other.
    _freed.push_back(slot);
    TakeOff(slot);
}

void Dresser::Strip(ISkinApplicator& applicator, SkinSlot slot)
{
    applicator.RemoveSkin(slot);
    if (applicator.SkinsMap().Get(slot))
        applicator.SkinsMap()[slot] = nullptr;
}

void Dresser::Wear(Skin& skin)
{
    for (const auto& [slot, worn] : _applicator.SkinsMap())
        if (worn && !worn->CanBeWornWith(skin))
            Vacate(slot);
    _applicator.ApplySkin(&skin);
    _putOn.push_back(&skin);
}

void Dresser::Vacate(SkinSlot slot)
{
    const Skin& skin = *_applicator.SkinsMap().Get(slot);
    if (skin.IsBlockingOtherSkins)
        _freed.insert(_freed.end(), skin.BlockingSkinTypes.begin(), skin.BlockingSkinTypes.end());
    Strip(_applicator, slot);
}

void Dresser::RefillFreedSlots()
{
    // The list grows while it is walked.
    for (std::size_t i = 0; i < _freed.size(); ++i)
    {
        Skin* chosen = _applicator.LastAppliedSkins().Get(_freed[i]);
        const auto suits = [&](const Skin* other) { return chosen->CanBeWornWith(*other); };
        if (chosen && chosen->Unlocked && std::all_of(_putOn.begin(), _putOn.end(), suits))
            Wear(*chosen);
    }
}

} // namespace Korvane
