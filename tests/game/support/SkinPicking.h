#pragma once

#include "tests/game/support/Game.h"

namespace Testing
{

/// Opens the skins screen from the HUD unless it is open, goes to the skin's tab and presses its cell, as a player
/// does.
void TryOn(Game& game, const std::string& skinId);

} // namespace Testing
