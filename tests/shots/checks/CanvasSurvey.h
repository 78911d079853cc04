#pragma once

#include "engine/Canvas/Area.h"

#include <string>
#include <vector>

namespace Engine
{
class CanvasSystem;
class Object;
class Text;
} // namespace Engine

namespace Testing
{

/// A rectangle of a shown canvas as the last layout left it. Areas are in the screen's pixels, or in a world
/// canvas's own units.
struct SurveyedWidget
{
    Engine::Object* object = nullptr;
    /// Its object's path, from the canvas down.
    std::string path;
    /// Indices into the survey: its parent's (-1 for a canvas's root), and one past its last descendant's.
    int parent = -1;
    int end = 0;
    /// Widgets of different canvases, or of different screens of one canvas, lie in layers of their own. A screen is
    /// a child of a canvas, or of one of its layers.
    int canvas = 0;
    int screen = -1;
    bool inWorld = false;

    bool InOtherLayerThan(const SurveyedWidget& other) const
    {
        return canvas != other.canvas || screen != other.screen;
    }

    Engine::Area bounds;
    /// Where its letters are drawn, for a text; otherwise its bounds.
    Engine::Area ink;
    /// What the masks above it let show.
    Engine::Area window;
    /// The nearest mask above it, and whether that is one of a list that scrolls its content under it.
    int mask = -1;
    bool maskScrolls = false;
    /// How much shows: its own colour's alpha times its groups'.
    float alpha = 1;
    /// Pixels in one of its canvas units.
    float scale = 1;
    /// How far its own placement puts it out of its parent's rectangle, in pixels: left, bottom; right, top.
    Engine::Vec2 reachMin{0};
    Engine::Vec2 reachMax{0};
    /// Laid over its parent's content rather than lined up with it.
    bool free = false;

    Engine::Text* text = nullptr;
    bool button = false;
    /// A target that a finger presses: a button, or a slider's handle; not a list, which is dragged anywhere.
    bool pressed = false;
    /// Whether a finger on its middle would press it, rather than something over it.
    bool reachable = false;
    /// A box, which what lies on it belongs to; opaque when nothing shows through it.
    bool surface = false;
    bool opaque = false;
    /// Whether it, or anything under it, draws anything: a button that draws nothing is only a place to press.
    bool drawn = false;
    /// Under something opaque of a layer above it.
    bool hidden = false;

    bool IsShown() const;
    /// What shows of it: its ink, less what the masks above it hide.
    Engine::Area Shown() const { return ink.Intersection(window); }
    bool Contains(int index, int self) const { return index > self && index < end; }
};

/// Every widget that the shown canvases lay out, those of the screen first from the lowest to the topmost, then
/// those in the world. Each is followed by its descendants.
std::vector<SurveyedWidget> SurveyCanvases(Engine::CanvasSystem& canvases);

} // namespace Testing
