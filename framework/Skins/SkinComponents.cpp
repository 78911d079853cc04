/*
 * Makes the skin applicators, screens and buttons known to the component registry, each under a
 * string name.
 */
#include "framework/Skins/SkinComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "framework/Skins/Applicators/PlayerMeshSkinApplicator.h"
#include "framework/Skins/Applicators/PlayerPreviewMeshSkinApplicator.h"
#include "framework/Skins/UI/UIReceivedSkinScreen.h"
#include "framework/Skins/UI/UISkinSelector.h"
#include "framework/Skins/UI/UISkinTypeSelector.h"

namespace Korvane
{

void RegisterSkinComponents(Engine::ComponentRegistry& registry)
{
    // Each name is a literal that equals its class name today, but nothing ties the two together:
    // renaming a class leaves the name unchanged, and changing the name breaks whatever looks the
    // component up by it. A new skin component needs its own line here to be known to the
    // registry.
    registry.Add<MeshSkinApplicator>("MeshSkinApplicator");
    registry.Add<PlayerMeshSkinApplicator>("PlayerMeshSkinApplicator");
    registry.Add<PlayerPreviewMeshSkinApplicator>("PlayerPreviewMeshSkinApplicator");
    registry.Add<UISkinsScreen>("UISkinsScreen");
    registry.Add<UISkinTypeSelector>("UISkinTypeSelector");
    registry.Add<UISkinTypePickButton>("UISkinTypePickButton");
    registry.Add<UISkinSelector>("UISkinSelector");
    registry.Add<UISkinPickButton>("UISkinPickButton");
    registry.Add<UISkinUnlockedCounter>("UISkinUnlockedCounter");
    registry.Add<UISkinSelectorActionButton>("UISkinSelectorActionButton");
    registry.Add<UISkinSelectorFiatBuyButton>("UISkinSelectorFiatBuyButton");
    registry.Add<UISkinSelectorShopButton>("UISkinSelectorShopButton");
    registry.Add<UIReceivedSkinScreen>("UIReceivedSkinScreen");
}

} // namespace Korvane
