/*
 * Draws locked skins in two ways: evenly among the priced skins of one rarity, or by weight among
 * the skins for rent. Both look at Unlocked at the time of the draw, so a skin drops out as soon
 * as it is owned.
 */
#include "framework/Skins/Logic/DrawHandlers.h"

namespace Korvane
{

void GenerateParkourMeshSkinHandler::Build()
{
    // A price is in a known currency: the catalogue and the prices document are refused otherwise.
    for (const auto& [slot, rarities] : _skinsRegistry.TypedRarityMap())
        for (const auto& [rarity, skins] : rarities)
            for (Skin* skin : skins)
                if (slot != SkinSlot::GliderSkin && skin->unlockByCurrency)
                    _raritySkinsMap[rarity].push_back(skin);
}

bool GenerateParkourMeshSkinHandler::Handle(const GenerateParkourLockedMeshSkinCommand& command)
{
    // A copy, so that erasing the owned skins leaves the prepared list whole.
    std::vector<Skin*> candidates = _raritySkinsMap.Get(command.Rarity);
    std::erase_if(candidates, [](const Skin* skin) { return skin->Unlocked; });
    if (candidates.empty())
        return false;
    Skin& drawn = *_random.Pick(candidates);
    if (command.OnSkinGenerated)
        command.OnSkinGenerated(drawn);
    return true;
}

bool GenerateRandomSkinForRentHandler::Handle(const GenerateRandomSkinForRentCommand& command)
{
    float total = 0;
    for (const auto& [skin, weight] : _skinsRegistry.RentSkinChanceMap())
        if (!skin->Unlocked)
            total += weight;

    // The draw falls somewhere on the weights laid end to end. With locked skins of weight 10 and
    // 30 the total is 40; a draw of 25 passes the first, whose sum is 10, and takes the second at
    // 40. Both loops must skip the same skins, or the total would not match the sums.
    const float drawn = _random.Range(0, total);
    float sum = 0;
    for (const auto& [skin, weight] : _skinsRegistry.RentSkinChanceMap())
    {
        if (skin->Unlocked)
            continue;
        sum += weight;
        if (drawn > sum)
            continue;
        if (command.OnSkinGenerated)
            command.OnSkinGenerated(*skin);
        return true;
    }
    return false;
}

} // namespace Korvane
