/*
 * Gathers the visible canvases into one batch when a frame starts, then draws slices of it at
 * later stages of the frame. The runs of canvases in the world come first, and each canvas on the
 * screen adds a range of its own, kept as a sheet with its camera. Prepare has to finish before
 * anything is drawn, since the draws rely on the run numbers and buffers it leaves. Pictures enter
 * the atlas while the batch is built, so the batch is built again when the atlas is cleared or
 * grown.
 */
#include "engine/Canvas/Drawing/CanvasRenderer.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Drawing/SpritePicture.h"
#include "engine/Canvas/Rect.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr std::size_t LettersWarmedEachFrame = 3;
/// The share of a canvas in the world that may lie behind a rectangle that hides such canvases before it is gone.
constexpr float HiddenShare = 0.25f;

/// The smallest area of the screen that holds all of a canvas in the world, or none if some of it is behind the eye.
std::optional<Area> ScreenAreaOf(const Canvas& canvas, const Mat4& toClip, Vec2 screen)
{
    // The canvas is taken as a flat rectangle centred on its own origin, and its four corners are
    // projected.
    const Mat4 toClipFromCanvas = toClip * canvas.ToWorld();
    const Vec2 half = canvas.GetRect().GetPlacement().size / 2.f;
    Area area{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2 corner : {-half, half, Vec2(-half.x, half.y), Vec2(half.x, -half.y)})
    {
        const glm::vec4 clip = toClipFromCanvas * glm::vec4(corner, 0, 1);
        // Dividing by a w of zero or less would give a mirrored or infinite place, so one such
        // corner gives up the whole area.
        if (clip.w <= 0)
            return std::nullopt;
        // Clip space runs from -1 to 1: on a screen 1920 wide, an x of 0 lands on 960 and an x of
        // 0.5 on 1440.
        const Vec2 onScreen = (Vec2(clip) / clip.w + 1.f) / 2.f * screen;
        area = {glm::min(area.min, onScreen), glm::max(area.max, onScreen)};
    }
    return area;
}

} // namespace

CanvasRenderer::CanvasRenderer(const Assets& assets, Renderer& renderer, CanvasSystem& canvases)
    : _renderer(renderer),
      _canvases(canvases),
      _atlas([this](const Sprite& sprite, int pixels)
             { return DrawSprite(sprite, pixels, _renderer, _canvases.Settings().meshOutline); }),
      _painter(assets)
{
    _hooks += renderer.FrameStarted.Subscribe([this] { Prepare(); });
    _hooks += renderer.WorldDrawn.Subscribe(
        [this](Gpu& gpu, const CameraView& view)
        { _painter.Draw(gpu, _batch.Runs().first(_worldRuns), view.viewProjection, DrawState::Depth::Test); });
    // Sheets with a camera are drawn over that camera's picture, and those without one at the end
    // of the frame.
    _hooks += renderer.OverlayDrawn.Subscribe([this](Gpu& gpu, const Camera& camera) { DrawSheets(gpu, &camera); });
    _hooks += renderer.FrameEnding.Subscribe([this](Gpu& gpu) { DrawSheets(gpu, nullptr); });
}

void CanvasRenderer::Prepare()
{
    _atlas.NextFrame();
    Build();
    // Clearing drops pictures that are no longer shown, which may make enough room. Only if this
    // frame's pictures alone still fill the atlas does it try to grow. Each time the batch is
    // rebuilt, as its quads refer to places in the old atlas.
    if (_atlas.IsFull())
    {
        _atlas.Clear();
        Build();
    }
    if (_atlas.IsFull() && _atlas.Grow())
        Build();
    // What the screen shows comes first.
    WarmUpLetters();
    // Comes after the last build, because the painter keeps the address of the batch's runs.
    _painter.Upload(_batch, _worldRuns);
    _renderer.picturesDrawn = _atlas.Drawn();
    _renderer.picturesBehind = _atlas.Waiting();
}

void CanvasRenderer::WarmUpLetters()
{
    const CanvasSettings& settings = _canvases.Settings();
    // At most three letters are tried in a frame, which spreads the cost. A letter that the atlas
    // cannot prepare now stops the loop and is tried again in the next frame.
    const std::size_t end = std::min(_warmLetters + LettersWarmedEachFrame, settings.commonLetters.size());
    while (_warmLetters < end && _atlas.Prepare(*settings.font, settings.commonLetters[_warmLetters]))
        ++_warmLetters;
}

void CanvasRenderer::Build()
{
    _batch.Clear();
    _sheets.clear();
    _worldRuns = 0;
    // The world has to be built first, since WorldDrawn draws the first `_worldRuns` runs. Without
    // a main camera that count stays 0.
    if (const Camera* camera = _renderer.MainCamera())
        BuildWorld(*camera);

    // Decided from what this very frame shows, so that the world is back in the frame that a screen closes.
    const Area window{Vec2(0), _canvases.GetScreen().size};
    _renderer.worldHidden = false;
    _renderer.worldStill = false;
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() != Canvas::Mode::World && canvas->IsShown())
        {
            // Splitting keeps this canvas from sharing a run with the one before, so that each
            // sheet can be drawn by itself.
            const std::size_t firstRun = _batch.Split();
            _batch.BeginCanvas(Mat4(1), canvas->Scale());
            canvas->LayOut().Paint(_batch);
            _sheets.push_back({canvas->GetCamera(), firstRun, _batch.Runs().size() - firstRun});
            // Rounding may leave the cover a hair short of the window's edge, where no pixel's centre lies.
            if (_batch.Covered().Grown(0.5f).Intersection(window) == window)
                _renderer.worldHidden = true;
            if (_batch.Dimmed().Grown(0.5f).Intersection(window) == window)
                _renderer.worldStill = true;
        }
}

void CanvasRenderer::BuildWorld(const Camera& camera)
{
    // Hiders are collected from the screen's canvases before any canvas in the world is painted,
    // because its alpha depends on them.
    _worldHiders.clear();
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() != Canvas::Mode::World && canvas->IsShown())
            canvas->LayOut().CollectWorldHiders(_worldHiders);

    const Vec3 eye = camera.GetObject().Position();
    const Mat4 toClip = camera.View(glm::ivec2(_canvases.GetScreen().size)).viewProjection;
    _byDistance.clear();
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() == Canvas::Mode::World)
            if (const float distance = glm::distance(canvas->GetObject().Position(), eye);
                canvas->Visibility(distance) > 0)
                _byDistance.emplace_back(distance, canvas);
    // Blending needs the far canvases painted before the near ones.
    std::sort(_byDistance.begin(), _byDistance.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [distance, canvas] : _byDistance)
    {
        _batch.BeginCanvas(canvas->ToWorld(), canvas->Scale());
        _batch.brush.alpha = canvas->Visibility(distance) * Unhidden(*canvas, toClip);
        canvas->LayOut().Paint(_batch);
    }
    _worldRuns = _batch.Runs().size();
}

// Takes the hider that covers the largest share instead of adding shares up, so overlapping hiders
// are not counted twice.
float CanvasRenderer::Unhidden(const Canvas& canvas, const Mat4& toClip) const
{
    if (_worldHiders.empty())
        return 1;
    const std::optional<Area> onScreen = ScreenAreaOf(canvas, toClip, _canvases.GetScreen().size);
    // A canvas seen edge-on has no area to divide by. It stays fully shown, like one that is
    // partly behind the eye.
    if (!onScreen || onScreen->Extent() <= 0)
        return 1;
    float hidden = 0;
    for (const Area& hider : _worldHiders)
        hidden = std::max(hidden, hider.Intersection(*onScreen).Extent() / onScreen->Extent());
    // With a tenth of the canvas covered, 1 - 0.1 / 0.25 leaves an alpha of 0.6; from a quarter on
    // it is 0.
    return std::clamp(1 - hidden / HiddenShare, 0.f, 1.f);
}

void CanvasRenderer::DrawSheets(Gpu& gpu, const Camera* camera)
{
    const Vec2 size = _canvases.GetScreen().size;
    // A sheet is drawn when its camera is the one given, and null matches the sheets that have
    // none. The projection maps one unit to one pixel, with y going up.
    for (const Sheet& sheet : _sheets)
        if (sheet.camera == camera)
            _painter.Draw(gpu, _batch.Runs().subspan(sheet.firstRun, sheet.runs), glm::ortho(0.f, size.x, 0.f, size.y),
                          DrawState::Depth::Ignore);
}

} // namespace Engine
