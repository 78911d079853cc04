/*
 * Registers the canvas components with the scene's component registry, under the names that it
 * knows them by. It has to run before a component is looked up by one of those names. Each name
 * here is the same as its class.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Controls/Button.h"
#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Controls/SnapList.h"
#include "engine/Canvas/Controls/Toggle.h"
#include "engine/Canvas/Graphics/CanvasGroup.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/LocalizedText.h"
#include "engine/Canvas/Graphics/Mask.h"
#include "engine/Canvas/Graphics/ModelView.h"
#include "engine/Canvas/Graphics/PageDots.h"
#include "engine/Canvas/Graphics/PopIn.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Log.h"
#include "engine/Localization/Localization.h"
#include "engine/Motion/Tweens.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterCanvasComponents(ComponentRegistry& registry)
{
    // Widget, PointerTarget and Graphic are not added, since they serve as bases: code such as the
    // tree's gathering asks an object for the base and gets whichever derived component sits on
    // it. A new widget needs its own line here to be known by name.
    registry.Add<Canvas>("Canvas");
    registry.Add<Rect>("Rect");
    registry.Add<Layout>("Layout");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<Mask>("Mask");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<LocalizedText>("LocalizedText");
    registry.Add<ModelView>("ModelView");
    registry.Add<PageDots>("PageDots");
    registry.Add<PopIn>("PopIn");
    registry.Add<Button>("Button");
    registry.Add<Toggle>("Toggle");
    registry.Add<Slider>("Slider");
    registry.Add<ScrollList>("ScrollList");
    registry.Add<SnapList>("SnapList");
}

} // namespace Engine
