/*
 * Describes the catalogue and the price and rent documents to Engine::Fields, and checks their
 * values on the way. A group also completes its skins: one that has a mesh but no icon gets a
 * sprite record built from that mesh and the group's framing and company.
 */
#include "framework/Skins/Data/SkinsConfiguration.h"

#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Render/Meshes/Mesh.h"
#include "framework/AssetManagement/ResourcesUtils.h"

namespace Korvane
{
using namespace Engine;

namespace
{
/// The record of a sprite that shows the skin's own mesh, so that the two cannot disagree.
Json IconOf(const Skin& skin, const SkinsGroup& group)
{
    Json::Array parts;
    parts.emplace_back(Json::Object{{"mesh", skin.Mesh.Path()}});
    // A skin that blocks a company slot is drawn without that mesh, just as it would be worn
    // without it.
    for (const auto& [slot, mesh] : group.iconCompany)
        if (!skin.Blocks(slot))
            parts.emplace_back(Json::Object{{"mesh", mesh.Path()}});
    return Json::Object{{"mesh", Json::Object{{"parts", Json(std::move(parts))}}}, {"framing", group.iconFraming}};
}
} // namespace

void SkinsGroup::Describe(Fields& fields)
{
    fields("groupId", groupId)("skins", skins)("iconFraming", iconFraming)("iconCompany", iconCompany);
    // Runs after the group's own fields, because IconOf uses the framing and the company. An icon
    // that the catalogue names is kept, and nothing is generated unless the fields are being read.
    for (Skin& skin : skins)
        if (fields.IsReading() && skin.Mesh && !skin.Icon)
            Transfer(Field(fields.Context(), IconOf(skin, *this), skin.ID), skin.Icon);
}

void SkinsConfiguration::Describe(Fields& fields)
{
    fields("skinGroups", skinGroups)("CanBeEmptyTypesList", CanBeEmptyTypesList)("defaultSkinIds", defaultSkinIds);
}

void SkinPriceData::Describe(Fields& fields)
{
    fields("skinId", skinId)("priceCurrencyId", priceCurrencyId).Required("price", price);
    fields.Require("price", price >= 0, "must not be negative");
    ResourcesUtils::RequireCurrency(fields, "priceCurrencyId", priceCurrencyId);
}

void SkinRentData::Describe(Fields& fields)
{
    fields("skinId", skinId)("chance", chance).Require("chance", chance >= 0, "must not be negative");
}

bool SkinRentConfiguration::Validate() const
{
    double sum = 0;
    for (const SkinRentData& rent : rents)
        sum += rent.chance;
    // Chances are floats, so their sum may miss 100 by a rounding error. The tolerance lets 33.3,
    // 33.3 and 33.4 pass, while a sum of 99.9 fails.
    return std::abs(sum - 100) < 1e-4;
}

void SkinRentConfiguration::Describe(Fields& fields)
{
    fields.Required("rents", rents)("rentCooldown", rentCooldown);
    fields.Require("rentCooldown", rentCooldown > 0, "must be positive");
}

} // namespace Korvane
