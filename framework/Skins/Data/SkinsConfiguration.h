#pragma once

#include "engine/Core/Fields.h"
#include "framework/Infrastructure/Configuration.h"
#include "framework/Skins/Data/Skin.h"

namespace Korvane
{

struct SkinsGroup
{
    void Describe(Engine::Fields& fields);

    std::string groupId;
    std::vector<Skin> skins;
    /// How its icons look at their meshes: a sprite's `framing`.
    Engine::Json iconFraming = Engine::Json::Object{};
    /// What its icons show along with each skin, unless the skin blocks that slot: a face needs a head.
    std::map<SkinSlot, Engine::Asset<Engine::Mesh>> iconCompany;
};

/// The catalogue. Unlike the three records below, it is never replaced remotely.
struct SkinsConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Skins Configuration";

    void Describe(Engine::Fields& fields);

    std::vector<SkinsGroup> skinGroups;
    /// The slots that the player may leave empty.
    std::vector<SkinSlot> CanBeEmptyTypesList;
    std::vector<std::string> defaultSkinIds;
};

struct SkinPriceData
{
    void Describe(Engine::Fields& fields);

    std::string skinId;
    std::string priceCurrencyId;
    std::int64_t price = 0;
};

struct SkinPricesConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Skin Prices Configuration";

    void Describe(Engine::Fields& fields) { fields.Required("prices", prices); }

    std::vector<SkinPriceData> prices;
};

struct SkinRentData
{
    void Describe(Engine::Fields& fields);

    std::string skinId;
    /// Its weight in the draw, relative to the others'.
    float chance = 0;
};

struct SkinRentConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Skin Rent Configuration";

    void Describe(Engine::Fields& fields);
    /// Whether the chances add up to 100, as a published document's should. The draw itself does not need that.
    bool Validate() const;

    std::vector<SkinRentData> rents;
    /// The length of a rent, in seconds.
    float rentCooldown = 0;
};

struct SkinCollection
{
    void Describe(Engine::Fields& fields) { fields.Required("id", id)("skins", skins); }

    std::string id;
    std::vector<std::string> skins;
};

struct SkinCollectionsConfiguration : IConfiguration
{
    static constexpr std::string_view DefaultPath = "Configuration/Skin Collections Configuration";

    void Describe(Engine::Fields& fields) { fields.Required("collections", collections); }

    std::vector<SkinCollection> collections;
};

using SkinsConfigurationSO = DefaultConfiguration<SkinsConfiguration>;
using DefaultSkinPricesConfiguration = DefaultConfiguration<SkinPricesConfiguration>;
using DefaultSkinRentConfiguration = DefaultConfiguration<SkinRentConfiguration>;
using DefaultSkinCollectionsConfiguration = DefaultConfiguration<SkinCollectionsConfiguration>;

} // namespace Korvane
