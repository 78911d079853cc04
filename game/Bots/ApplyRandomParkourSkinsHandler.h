/*
 * Gives a character a random look by sending skin commands. It first applies the defaults, then
 * draws either one body skin or a separate skin for each of four clothing slots, so the two kinds
 * are not mixed in one call.
 */
#pragma once

#include "engine/Core/Random.h"
#include "framework/Commands/CommandHandler.h"
#include "framework/Skins/Commands/WearingCommands.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "game/Bots/ApplyRandomParkourSkinsCommand.h"

namespace Tamberlo
{

class ApplyRandomParkourSkinsHandler final : public Korvane::CommandHandler<ApplyRandomParkourSkinsCommand>
{
public:
    ApplyRandomParkourSkinsHandler(Korvane::ICommandProcessor& commandProcessor, Korvane::ISkinsRegistry& skinsRegistry,
                                   Engine::Random& random)
        : CommandHandler(commandProcessor), _skinsRegistry(skinsRegistry), _random(random)
    {
    }

    bool Handle(const ApplyRandomParkourSkinsCommand& command) override
    {
        using enum Korvane::SkinSlot;
        // A draw of 0.2 gives a body skin, while 0.3 or more gives separate pieces.
        constexpr float BodyChance = 0.3f;

        // Has to come first, as it would otherwise replace the skins drawn below.
        _commandProcessor.Process(Korvane::ApplyDefaultSkinsCommand{command.SkinApplicator});
        if (_random.Value() < BodyChance)
            Dress(command, BodySkin);
        else
            for (const Korvane::SkinSlot slot : {BackpackSkin, HatSkin, OuterwearSkin, PantsSkin})
                Dress(command, slot);
        return true;
    }

private:
    void Dress(const ApplyRandomParkourSkinsCommand& command, Korvane::SkinSlot slot)
    {
        // A slot without skins is passed over, since there is nothing to pick from, and keeps what
        // the defaults gave it.
        if (const auto& skins = _skinsRegistry.TypeSkinMap().Get(slot); !skins.empty())
            _commandProcessor.Process(Korvane::ApplySkinCommand{_random.Pick(skins), command.SkinApplicator, false});
    }

    Korvane::ISkinsRegistry& _skinsRegistry;
    Engine::Random& _random;
};

} // namespace Tamberlo
