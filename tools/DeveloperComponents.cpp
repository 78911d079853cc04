/*
 * Fills a registry with the game's components and then the developer's own, each under a text
 * name.
 */
#include "tools/DeveloperComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/Bootstrap/GameComponents.h"
#include "tools/Bots/AITest.h"
#include "tools/Bots/BotsCompletionTestManager.h"
#include "tools/Bots/CourseMarkers.h"
#include "tools/Character/CharacterTestLifetimeScope.h"
#include "tools/Debug/DebugWidgets.h"
#include "tools/Promo/PromoBot.h"
#include "tools/Promo/PromoCanvasDisabler.h"
#include "tools/Promo/PromoLocalizationDisabler.h"

namespace Tamberlo
{
void RegisterDeveloperComponents(Engine::ComponentRegistry& registry)
{
    RegisterGameComponents(registry);
    // The name is a separate string, so renaming the class does not change it, while changing the
    // string would leave anything that uses the old name without a match.
    registry.Add<AITest>("AITest");
    registry.Add<BotsCompletionTestManager>("BotsCompletionTestManager");
    registry.Add<CourseMarkers>("CourseMarkers");
    registry.Add<CharacterTestLifetimeScope>("CharacterTestLifetimeScope");
    registry.Add<PromoBot>("PromoBot");
    registry.Add<PromoCanvasDisabler>("PromoCanvasDisabler");
    registry.Add<PromoLocalizationDisabler>("PromoLocalizationDisabler");
    // Its base, UIDebugSwitcher, is abstract and cannot be created, so only this class is added.
    registry.Add<UIAdsDebugSwitcher>("UIAdsDebugSwitcher");
    registry.Add<UIDebugResetSaveButton>("UIDebugResetSaveButton");
}

} // namespace Tamberlo
