#include "engine/Canvas/Drawing/CanvasRenderer.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Render/Cameras/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine
{
namespace
{

/// The last share of its range, over which a canvas in the world fades away.
constexpr float FadeShare = 0.2f;

} // namespace

CanvasRenderer::CanvasRenderer(const Assets& assets, Gpu& gpu, CanvasSystem& canvases)
    : _canvases(canvases), _atlas([](const Sprite& sprite, int pixels) { return Picture::FromSvg(sprite.svg, pixels, pixels); }),
      _painter(assets, gpu)
{
}

void CanvasRenderer::Prepare(const CameraView* view)
{
    Build(view);
    if (_atlas.IsFull())
    {
        _atlas.Clear();
        Build(view);
    }
    if (_atlas.IsFull() && _atlas.Grow())
        Build(view);
    _painter.Upload(_batch);
}

void CanvasRenderer::DrawWorld(const CameraView& view)
{
    _painter.Draw(_batch.Runs().first(_firstScreenRun), view.viewProjection, DrawState::Depth::Test);
}

void CanvasRenderer::DrawScreen()
{
    const Vec2 size = _canvases.GetScreen().size;
    _painter.Draw(_batch.Runs().subspan(_firstScreenRun), glm::ortho(0.f, size.x, 0.f, size.y), DrawState::Depth::Ignore);
}

void CanvasRenderer::Build(const CameraView* view)
{
    _batch.Clear();
    if (view)
        BuildWorld(*view);

    _firstScreenRun = _batch.Split();
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() != Canvas::Mode::World && canvas->IsShown())
        {
            _batch.BeginCanvas(Mat4(1), canvas->Scale());
            canvas->LayOut().Paint(_batch);
        }
}

void CanvasRenderer::BuildWorld(const CameraView& view)
{
    _byDistance.clear();
    for (Canvas* canvas : _canvases.Canvases())
        if (canvas->GetMode() == Canvas::Mode::World)
            if (const float distance = glm::distance(canvas->GetObject().Position(), view.pose.position); distance < canvas->Range())
                _byDistance.emplace_back(distance, canvas);
    std::sort(_byDistance.begin(), _byDistance.end(), [](const auto& a, const auto& b) { return a.first > b.first; });

    for (const auto& [distance, canvas] : _byDistance)
    {
        _batch.BeginCanvas(canvas->ToWorld(), canvas->Scale());
        _batch.brush.alpha = std::min((1 - distance / canvas->Range()) / FadeShare, 1.f);
        canvas->LayOut().Paint(_batch);
    }
}

} // namespace Engine
