#pragma once

#include "services/OutsideServices.h"

namespace Engine
{
class Application;
}

/// The composition root: everything that lives for the whole process, in the order in which it is started.
namespace Tamberlo::GameLifetimeScope
{

/// Registers the game's components, builds the root scope and so begins the start-up.
void Launch(Engine::Application& application,
            Services::AdsAndAnalytics adsAndAnalytics = Services::RegisterPublishedAdsAndAnalytics);

} // namespace Tamberlo::GameLifetimeScope
