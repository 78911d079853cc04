#pragma once

namespace Engine
{
class ComponentRegistry;
class ScopeBuilder;
} // namespace Engine

namespace Services
{

/// Registers the game's own ads and analytics: the house ads, and clients that keep the lines they send.
void RegisterHouseAdsAndAnalytics(Engine::ScopeBuilder& builder);
/// Registers the ads and analytics that the published game uses. A publisher's own take the place of ours there.
void RegisterPublishedAdsAndAnalytics(Engine::ScopeBuilder& builder);

using AdsAndAnalytics = void (*)(Engine::ScopeBuilder& builder);

/// Registers `BuildSettings`, and the implementation behind each outside service's interface. The game's tests play
/// against the house ads and our analytics, whatever is published.
void RegisterOutsideServices(Engine::ScopeBuilder& builder,
                             AdsAndAnalytics adsAndAnalytics = RegisterPublishedAdsAndAnalytics);
void RegisterServiceComponents(Engine::ComponentRegistry& registry);

} // namespace Services
