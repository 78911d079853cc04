/*
 * Groups three environment flags as reactive variables, so that their changes can be followed.
 */
#pragma once

#include "framework/Reactive/ReactiveVariable.h"

namespace Korvane
{

struct EnvironmentModel
{
    ReactiveVariable<bool> IsMobile;
    ReactiveVariable<bool> IsPaused;
    ReactiveVariable<bool> IsGamePaused;
};

} // namespace Korvane
