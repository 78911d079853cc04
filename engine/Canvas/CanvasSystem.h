#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Canvas/Controls/PointerRouter.h"
#include "engine/Canvas/Screen.h"

namespace Engine
{

class Assets;
class Canvas;
struct CanvasSettings;
class ComponentRegistry;
class Input;

void RegisterCanvasComponents(ComponentRegistry& registry);

/// Knows the active canvases and the screen they fill, and routes the pointers to them. Needs no window.
class CanvasSystem
{
public:
    explicit CanvasSystem(Assets& assets) : _assets(assets) {}

    const CanvasSettings& Settings();

    const Screen& GetScreen() const { return _screen; }
    /// A screen without area, as of a minimised window, is ignored.
    void SetScreen(const Screen& screen);

    void RoutePointers(const Input& input);

    /// The topmost object that stops a pointer at this point of the screen; none when the pointer reaches the world.
    Object* ObjectAt(Vec2 screenPoint);
    /// The object whose button or other target a press there goes to.
    Object* TargetAt(Vec2 screenPoint) const { return _router.TargetAt(screenPoint); }

    /// The active canvases, layers included, from the lowest to the topmost.
    std::span<Canvas* const> Canvases() const { return {_canvases.data(), _canvases.size()}; }

private:
    friend class Canvas;

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    Assets& _assets;
    Asset<CanvasSettings> _settings;
    Screen _screen;
    std::vector<Canvas*> _canvases;
    PointerRouter _router{*this};
};

} // namespace Engine
