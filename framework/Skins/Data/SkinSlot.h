#pragma once

#include "engine/Core/EnumName.h"

namespace Korvane
{

/// Where a skin is worn. A character wears at most one in each.
enum class SkinSlot
{
    BackpackSkin,
    BodySkin,
    FaceSkin,
    GlassesSkin,
    GliderSkin,
    HatSkin,
    MustacheSkin,
    OuterwearSkin,
    PantsSkin
};

constexpr auto EnumNames(SkinSlot)
{
    using enum SkinSlot;
    return std::to_array<Engine::EnumName<SkinSlot>>({{BackpackSkin, "BackpackSkin"},
                                                      {BodySkin, "BodySkin"},
                                                      {FaceSkin, "FaceSkin"},
                                                      {GlassesSkin, "GlassesSkin"},
                                                      {GliderSkin, "GliderSkin"},
                                                      {HatSkin, "HatSkin"},
                                                      {MustacheSkin, "MustacheSkin"},
                                                      {OuterwearSkin, "OuterwearSkin"},
                                                      {PantsSkin, "PantsSkin"}});
}

/// The badges that count new skins: one for all, and one for each slot.
namespace SkinAlarms
{
inline constexpr const char* All = "SKINS";

inline std::string Of(SkinSlot slot)
{
    return "SKINS_KorvaneFramework2.Modules.Skins." + std::string(Engine::NameOf(slot));
}
} // namespace SkinAlarms

} // namespace Korvane
