#pragma once

#include "engine/Scene/Object.h"

namespace Tamberlo
{

/// Throws a coin or a gem from one place to another.
struct SpawnCurrencyCommand
{
    const Engine::Object& SpawnTransform;
    const Engine::Object& TargetTransform;
};

} // namespace Tamberlo
