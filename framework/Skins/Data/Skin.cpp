/*
 * Describes a skin's record to Engine::Fields, checking its price and filling in a missing slot
 * term, and derives a few answers from those fields.
 */
#include "framework/Skins/Data/Skin.h"

#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Core/Fields.h"
#include "engine/Render/Meshes/Mesh.h"
#include "framework/AssetManagement/ResourcesUtils.h"

#include <cctype>

namespace Korvane
{
using namespace Engine;

void Skin::Describe(Fields& fields)
{
    fields.Required("ID", ID).Required("Slot", Slot)("Rarity", Rarity)("Mesh", Mesh)("Icon", Icon)("TypeTerm",
                                                                                                   TypeTerm);
    fields("IsBlockingOtherSkins", IsBlockingOtherSkins)("BlockingSkinTypes", BlockingSkinTypes);
    fields("unlockByPurchase", unlockByPurchase)("unlockInShop", unlockInShop)("purchaseId", purchaseId);
    fields("unlockByCurrency", unlockByCurrency)("currencyId", currencyId)("currencyAmount", currencyAmount);
    fields.Require("currencyAmount", currencyAmount >= 0, "must not be negative");
    if (unlockByCurrency)
        ResourcesUtils::RequireCurrency(fields, "currencyId", currencyId);
    // Needs Slot, so it comes after the fields above: a HatSkin without a term gets
    // "Skins/HatSkin".
    if (TypeTerm.empty())
        TypeTerm = "Skins/" + std::string(NameOf(Slot));
}

bool Skin::Blocks(SkinSlot slot) const
{
    // The list alone blocks nothing; IsBlockingOtherSkins has to be set as well.
    return IsBlockingOtherSkins && std::count(BlockingSkinTypes.begin(), BlockingSkinTypes.end(), slot) > 0;
}

std::string Skin::AnalyticsName() const
{
    std::string name = ID;
    // "Red Hat 2" becomes "RED_HAT_2". The cast to unsigned char is needed because a plain char
    // may be negative, which toupper does not accept in general.
    for (char& letter : name)
        letter = letter == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return name;
}

void Transfer(const Engine::Field& field, Skin*& skin)
{
    // Goes one way only: the id is written out, and the pointer is never set from the field.
    field.Target() = skin ? Engine::Json(skin->ID) : Engine::Json();
}

} // namespace Korvane
