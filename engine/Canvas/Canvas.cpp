/*
 * Decides how a canvas fits the screen or the world, and keeps its tree laid out. `LayOut` works
 * in two steps: it gathers the tree again when the objects or the screen have changed, then
 * arranges it if that is due. While active, the canvas is entered with `_system`, whose screen and
 * settings `Scale` and `CurrentForm` read.
 */
#include "engine/Canvas/Canvas.h"

#include "engine/Canvas/CanvasSettings.h"
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Rect.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Scene/Object.h"

namespace Engine
{
namespace
{

/// Of its range, over which a canvas in the world fades out; and of its near range, over which it fades in beyond it.
constexpr float FadeShare = 0.2f;

} // namespace

Canvas* Canvas::RootOf(const Object& object)
{
    Canvas* root = nullptr;
    // The outermost canvas wins, unless one on the way up stands alone: the climb ends there, and
    // that one is the root. Without a canvas there is none.
    for (const Object* above = &object; above && !(root && root->StandsAlone()); above = above->Parent())
        if (Canvas* canvas = above->Get<Canvas>())
            root = canvas;
    return root;
}

void Canvas::Describe(Fields& fields)
{
    fields("mode", _mode)("sortOrder", _sortOrder)("referenceResolution", _referenceResolution);
    fields("receivesPointer", _receivesPointer)("unitsPerMetre", _unitsPerMetre);
    fields("nearRange", _nearRange)("range", _range);
    fields.Require("referenceResolution", _referenceResolution.x > 0 && _referenceResolution.y > 0, "must be positive");
    fields.Require("unitsPerMetre", _unitsPerMetre > 0, "must be positive");
    fields.Require("nearRange", _nearRange >= 0 && _nearRange * (1 + FadeShare) < _range * (1 - FadeShare),
                   "must be at least 0, and leave room to show the canvas before its range");
}

float Canvas::Visibility(float distance) const
{
    // With a near range of 2 and a range of 10, it is half visible at 2.2 and at 9, and fully from
    // 2.4 to 8. `Describe` requires that such a stretch is left. A near range of 0 skips its fade,
    // and the division by it.
    const float fadingOut = (1 - distance / _range) / FadeShare;
    const float fadingIn = _nearRange > 0 ? (distance / _nearRange - 1) / FadeShare : 1;
    return std::clamp(std::min(fadingOut, fadingIn), 0.f, 1.f);
}

void Canvas::SetCamera(Camera& camera)
{
    _camera = &camera;
    if (!IsActive())
        return;
    // That may have changed its place in the order.
    _system->Remove(*this);
    _system->Add(*this);
}

void Canvas::SetReferenceResolution(Vec2 size)
{
    _referenceResolution = size;
    Invalidate();
}

bool Canvas::IsShown() const
{
    // A canvas nested under another root is not shown by itself.
    return (!_camera || _camera->IsActive()) && RootOf(GetObject()) == this;
}

float Canvas::Scale() const
{
    if (_mode == Mode::World)
        return 1;
    const Screen& screen = _system->GetScreen();
    const auto longSideFirst = [](Vec2 size) { return size.x >= size.y ? size : Vec2(size.y, size.x); };
    // Comparing long side with long side lets one reference serve both ways of holding the screen.
    // The smaller ratio makes the whole reference fit, unless the least scale below is larger.
    const Vec2 scales = longSideFirst(screen.safeArea.Size()) / longSideFirst(_referenceResolution);
    return std::max(std::min(scales.x, scales.y), _system->Settings().leastPointsPerUnit * screen.density);
}

Form Canvas::CurrentForm() const
{
    const Screen& screen = _system->GetScreen();
    if (_mode == Mode::World)
        return Form::Across;
    if (screen.IsUpright())
        return Form::Upright;
    // Half a unit spares a screen that shows the reference height but for rounding.
    const float shortSide = std::min(_referenceResolution.x, _referenceResolution.y);
    // The fitting scale shows at least the short side, so a short form comes from the least scale:
    // with a reference of 1920 by 1080, a height of 720 at scale 1 shows 720 units, not 1080.
    return screen.safeArea.Size().y / Scale() < shortSide - 0.5f ? Form::Short : Form::Across;
}

Mat4 Canvas::ToWorld() const
{
    // The scaling applies before the object's matrix: at 100 units per metre, a unit is 0.01 of
    // the object's own.
    return GetObject().Matrix() * ToMatrix(Vec3(0), NoRotation, Vec3(1 / _unitsPerMetre));
}

const CanvasTree& Canvas::LayOut()
{
    const Screen& screen = _system->GetScreen();
    if (_gatheredVersion != GetObject().TreeVersion() || _screen != screen)
    {
        _screen = screen;
        // The form depends on the screen, so a new screen means gathering again, not just
        // arranging.
        _tree.Gather(*this, CurrentForm());
        _gatheredVersion = GetObject().TreeVersion();
        Invalidate();
    }
    if (!std::exchange(_arranged, true))
    {
        if (_mode == Mode::World)
        {
            // In the world, the canvas's own rectangle stands for the screen, centred on its
            // origin.
            const Vec2 size = GetRect().GetPlacement().size;
            _tree.Arrange({.size = size, .safeArea = Area::Around(Vec2(0), size)}, 1);
        }
        else
            _tree.Arrange(screen, Scale());
    }
    return _tree;
}

void Canvas::OnActivate()
{
    _system->Add(*this);
}

void Canvas::OnDeactivate()
{
    _system->Remove(*this);
}

} // namespace Engine
