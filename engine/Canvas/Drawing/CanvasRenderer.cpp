#include "engine/Canvas/Drawing/CanvasRenderer.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Drawing/SpritePicture.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr std::size_t LettersWarmedEachFrame = 3;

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
    _hooks += renderer.OverlayDrawn.Subscribe([this](Gpu& gpu, const Camera& camera) { DrawSheets(gpu, &camera); });
    _hooks += renderer.FrameEnding.Subscribe([this](Gpu& gpu) { DrawSheets(gpu, nullptr); });
}

void CanvasRenderer::Prepare()
{
    WarmUpLetters();
    Build();
    if (_atlas.IsFull())
    {
        _atlas.Clear();
        Build();
    }
    if (_atlas.IsFull() && _atlas.Grow())
        Build();
    _painter.Upload(_batch);
}

void CanvasRenderer::WarmUpLetters()
{
    const CanvasSettings& settings = _canvases.Settings();
    const std::size_t end = std::min(_warmLetters + LettersWarmedEachFrame, settings.commonLetters.size());
    for (; _warmLetters < end; ++_warmLetters)
        _atlas.Find(*settings.font, settings.commonLetters[_warmLetters]);
}

void CanvasRenderer::Build()
{
    _batch.Clear();
    _sheets.clear();
    _worldRuns = 0;
    if (const Camera* camera = _renderer.MainCamera())
        BuildWorld(camera->GetObject().Position());

    // Decided from what this very frame shows, so that the world is back in the frame that a screen closes.
    const Area window{Vec2(0), _canvases.GetScreen().size};
    _renderer.worldHidden = false;
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() != Canvas::Mode::World && canvas->IsShown())
        {
            const std::size_t firstRun = _batch.Split();
            _batch.BeginCanvas(Mat4(1), canvas->Scale());
            canvas->LayOut().Paint(_batch);
            _sheets.push_back({canvas->GetCamera(), firstRun, _batch.Runs().size() - firstRun});
            if (_batch.Covered().Intersection(window) == window)
                _renderer.worldHidden = true;
        }
}

void CanvasRenderer::BuildWorld(Vec3 eye)
{
    _byDistance.clear();
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() == Canvas::Mode::World)
            if (const float distance = glm::distance(canvas->GetObject().Position(), eye);
                canvas->Visibility(distance) > 0)
                _byDistance.emplace_back(distance, canvas);
    std::sort(_byDistance.begin(), _byDistance.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [distance, canvas] : _byDistance)
    {
        _batch.BeginCanvas(canvas->ToWorld(), canvas->Scale());
        _batch.brush.alpha = canvas->Visibility(distance);
        canvas->LayOut().Paint(_batch);
    }
    _worldRuns = _batch.Runs().size();
}

void CanvasRenderer::DrawSheets(Gpu& gpu, const Camera* camera)
{
    const Vec2 size = _canvases.GetScreen().size;
    for (const Sheet& sheet : _sheets)
        if (sheet.camera == camera)
            _painter.Draw(gpu, _batch.Runs().subspan(sheet.firstRun, sheet.runs), glm::ortho(0.f, size.x, 0.f, size.y),
                          DrawState::Depth::Ignore);
}

} // namespace Engine
