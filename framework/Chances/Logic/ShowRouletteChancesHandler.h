/*
 * Answers the request for the roulette's chances by turning the configured wheel pieces into a
 * list for the chance screen.
 */
#pragma once

#include "framework/Chances/Commands/ChanceCommands.h"
#include "framework/Chances/Data/ChanceItem.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Roulette/Data/RouletteConfiguration.h"
#include "framework/UI/IUIService.h"

namespace Korvane
{

class ShowRouletteChancesHandler final : public CommandHandler<ShowRouletteChancesCommand>
{
public:
    ShowRouletteChancesHandler(ICommandProcessor& commandProcessor, IConfigurationProvider& configurationProvider,
                               IUIService& uiService)
        : CommandHandler(commandProcessor), _configurationProvider(configurationProvider), _uiService(uiService)
    {
    }

    bool Handle(const ShowRouletteChancesCommand&) override
    {
        UIChanceScreenArguments chances;
        // Items keep the order of the pieces, and each chance is passed on as configured, without
        // rescaling. Every piece needs a reward, since it is dereferenced unchecked.
        for (const WheelPiece& piece : _configurationProvider.Get<RouletteConfiguration>().Pieces)
            chances.Items.push_back(
                {piece.reward->Icon(), piece.reward->AmountText(), piece.reward->GetRarity(), piece.Chance});
        // The screen gets a pointer to a local, which is valid only until `Handle` returns.
        _uiService.OpenScreen(ScreenIds::Chance, &chances);
        return true;
    }

private:
    IConfigurationProvider& _configurationProvider;
    IUIService& _uiService;
};

} // namespace Korvane
