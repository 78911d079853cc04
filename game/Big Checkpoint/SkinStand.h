#pragma once

#include "engine/Canvas/Graphics/Image.h"
#include "engine/Container/Channel.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Linker.h"
#include "framework/Commands/ICommandProcessor.h"
#include "framework/Skins/Commands/WearingCommands.h"

namespace Tamberlo
{

/// A stand whose mannequin wears one locked skin. It goes away once that skin is owned, however it was got.
class SkinStand : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("skinApplicator", _skinApplicator)("skinIcon", _skinIcon);
    }

    void Construct(Korvane::ICommandProcessor& commandProcessor, Engine::Channel<Korvane::SkinUnlockedEvent>& unlocked)
    {
        _commandProcessor = &commandProcessor;
        Listen(unlocked,
               [this](const Korvane::SkinUnlockedEvent& event)
               {
                   if (event.Skin == _skin)
                       Remove();
               });
    }

    Korvane::Skin* OfferedSkin() const { return _skin; }

protected:
    void Offer(Korvane::Skin& skin)
    {
        _skin = &skin;
        if (_skinIcon)
            _skinIcon->SetSprite(skin.Icon);
        _commandProcessor->Process(Korvane::ApplyDefaultSkinsCommand{_skinApplicator});
        _commandProcessor->Process(Korvane::ApplySkinCommand{_skin, _skinApplicator, false});
    }

    virtual void Remove() { GetObject().Destroy(); }

    Korvane::ICommandProcessor* _commandProcessor = nullptr;

private:
    Engine::Handle<Korvane::ISkinApplicator> _skinApplicator;
    /// The sign's picture of what is offered, so that a skin that looks much like the default is seen to be new.
    Engine::Handle<Engine::Image> _skinIcon;
    Korvane::Skin* _skin = nullptr;
};

} // namespace Tamberlo
