#pragma once

#include "game/props/PlayerTrigger.h"

namespace Tamberlo
{

/// A bubble that is gone once the player has touched it.
class PopitElement final : public PlayerTrigger
{
public:
    void Describe(Engine::Fields& fields) override { fields("activated", _activated); }

private:
    void OnPlayerEnter(Engine::Object&) override
    {
        if (!_activated)
            GetObject().SetActive(false);
    }

    /// One that is set stays.
    bool _activated = false;
};

} // namespace Tamberlo
