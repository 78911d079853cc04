#pragma once

#include "engine/Scene/Handle.h"
#include "framework/Skins/Applicators/ISkinApplicator.h"

namespace Tamberlo
{

/// Dresses a character from the whole catalogue, owned or not.
struct ApplyRandomParkourSkinsCommand
{
    Engine::Handle<Korvane::ISkinApplicator> SkinApplicator;
};

} // namespace Tamberlo
