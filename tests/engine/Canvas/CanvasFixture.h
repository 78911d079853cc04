#pragma once

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Rect.h"
#include "engine/Scene/Object.h"
#include "tests/support/Pointing.h"

namespace Testing
{

/// A canvas on a screen where one unit is one pixel.
class CanvasFixture : public testing::Test
{
protected:
    CanvasFixture() { canvases.SetScreen({.size = {1920, 1080}}); }

    void Show(const std::string& children) { root = &rig.Spawn(R"({"Canvas": {}, "children": [)" + children + "]}"); }

    Engine::Object& Named(std::string_view name) const { return *Engine::Handle<Engine::Object>(root->Find(name)); }

    template <class T>
    T& Get(std::string_view name) const
    {
        return Named(name).Require<T>();
    }

    /// Left, bottom, right and top on the screen, to the pixel.
    std::array<long, 4> Bounds(std::string_view name) const
    {
        const Engine::Area area = Get<Engine::Widget>(name).GetRect().ScreenBounds();
        return {std::lround(area.min.x), std::lround(area.min.y), std::lround(area.max.x), std::lround(area.max.y)};
    }

    Rig rig;
    Engine::CanvasSystem& canvases = rig.Get<Engine::CanvasSystem>();
    Engine::Object* root = nullptr;
};

} // namespace Testing
