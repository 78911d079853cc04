#pragma once

#include "engine/Scene/Component.h"

namespace Korvane
{

/// Keeps its object across scene loads.
class Singletoner final : public Engine::Component
{
    void OnCreate() override { GetObject().KeepAcrossScenes(); }
};

} // namespace Korvane
