/*
 * Declares functions that share one shape: each takes the root scope's builder by reference, adds
 * its registrations to it and returns nothing. The caller owns the builder and decides which steps
 * to run. The comment over each group names the source that defines it, and a new step belongs
 * under the matching one.
 */
#pragma once

#include "engine/Container/ScopeBuilder.h"

// The steps of the root scope's configuration, each defined beside those of its subsystem.
namespace Tamberlo
{

// CoreRegistrations.cpp
void RegisterConfigs(Engine::ScopeBuilder& builder);
void ConfigureObjectInjector(Engine::ScopeBuilder& builder);
void ConfigureTime(Engine::ScopeBuilder& builder);
void ConfigureSettings(Engine::ScopeBuilder& builder);
void ConfigureSaving(Engine::ScopeBuilder& builder);
void ConfigureEnvironment(Engine::ScopeBuilder& builder);
void ConfigurePause(Engine::ScopeBuilder& builder);
void ConfigureCameras(Engine::ScopeBuilder& builder);
void ConfigureUI(Engine::ScopeBuilder& builder);
void ConfigureInput(Engine::ScopeBuilder& builder);
void ConfigureAssetProvider(Engine::ScopeBuilder& builder);
void ConfigureSceneLoading(Engine::ScopeBuilder& builder);
void ConfigureLogging(Engine::ScopeBuilder& builder);
void ConfigureCoroutineRunner(Engine::ScopeBuilder& builder);
void ConfigureCommandProcessor(Engine::ScopeBuilder& builder);
void ConfigureSound(Engine::ScopeBuilder& builder);
void ConfigureTimers(Engine::ScopeBuilder& builder);
void ConfigurePools(Engine::ScopeBuilder& builder);
void ConfigureAlarm(Engine::ScopeBuilder& builder);

// PlayerRegistrations.cpp
void ConfigurePlayer(Engine::ScopeBuilder& builder);

// SkinRegistrations.cpp
void ConfigureSkins(Engine::ScopeBuilder& builder);

// EconomyRegistrations.cpp
void ConfigureCurrency(Engine::ScopeBuilder& builder);
void ConfigureRewards(Engine::ScopeBuilder& builder);

// ShopRegistrations.cpp
void ConfigureDailyBonus(Engine::ScopeBuilder& builder);
void ConfigureChainOffers(Engine::ScopeBuilder& builder);
// Its factory resolves Spawner, which the shop's own registrations do not add, so the scope needs
// another step that does.
void ConfigureFactories(Engine::ScopeBuilder& builder);
void ConfigurePurchases(Engine::ScopeBuilder& builder);
// Registers the roulette's default configuration too, not just the shop's own types.
void ConfigureShop(Engine::ScopeBuilder& builder);
// GameLoader::InitializeChances resolves a handler from this step, so loading depends on it.
void ConfigureChances(Engine::ScopeBuilder& builder);

// OnlineRegistrations.cpp
void ConfigureAnalytic(Engine::ScopeBuilder& builder);
void ConfigureAds(Engine::ScopeBuilder& builder);
void ConfigureRate(Engine::ScopeBuilder& builder);
// Binds ICloudService to the remote implementation.
void ConfigureCloud(Engine::ScopeBuilder& builder);

} // namespace Tamberlo
