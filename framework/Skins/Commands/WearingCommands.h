#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Skins/Applicators/ISkinApplicator.h"

namespace Korvane
{

/// Puts a skin on, and takes off whatever cannot be worn with it.
struct ApplySkinCommand
{
    Korvane::Skin* Skin = nullptr;
    Engine::Handle<ISkinApplicator> SkinApplicator;
    /// Makes it the slot's last chosen skin, provided that it is owned.
    bool UpdateAppliedMap = false;

    void Describe(Engine::Fields& fields);
};

struct ApplySkinToPlayerCommand
{
    Korvane::Skin* Skin = nullptr;
    bool UpdateAppliedMap = false;

    void Describe(Engine::Fields& fields);
};

/// Slots without a default skin stay as they are.
struct ApplyDefaultSkinsCommand
{
    Engine::Handle<ISkinApplicator> SkinApplicator;
};

/// Lets the player wear a locked skin until the rent timer stops, and starts that timer afresh.
struct ApplyRentedSkinToPlayerCommand
{
    Korvane::Skin* Skin = nullptr;
    std::string Renter;

    void Describe(Engine::Fields& fields);
};

struct EndPlayerSkinRentCommand
{
};

/// Empties a slot. The slots that its skin blocked get their last chosen skins back.
struct RemoveSkinCommand
{
    SkinSlot SkinType = SkinSlot::BodySkin;
    Engine::Handle<ISkinApplicator> SkinApplicator;

    void Describe(Engine::Fields& fields);
};

/// Replaces every worn skin that is not owned, rented ones too, with its slot's last chosen skin.
struct RemoveLockedSkinsCommand
{
    Engine::Handle<ISkinApplicator> Applicator;
};

struct RemovePlayerLockedSkinsCommand
{
};

/// Copies the worn and the last chosen skin of every slot that the source shows.
struct SyncSkinApplicatorsCommand
{
    Engine::Handle<ISkinApplicator> SourceApplicator;
    Engine::Handle<ISkinApplicator> TargetApplicator;
};

} // namespace Korvane
