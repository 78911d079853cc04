/*
 * Binds the two chance commands to buttons; only the skin button describes a field, the rarity
 * held inside its command.
 */
#pragma once

#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/UI/CommandButton.h"

namespace Korvane
{

using UIShowRouletteChanceButton = CommandButton<ShowRouletteChancesCommand>;

class UIShowSkinsChanceButton final : public CommandButton<ShowParkourSkinChancesCommand>
{
public:
    void Describe(Engine::Fields& fields) override { fields("rarity", _command.Rarity); }
};

} // namespace Korvane
