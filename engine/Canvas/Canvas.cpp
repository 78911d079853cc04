#include "engine/Canvas/Canvas.h"

#include "engine/Canvas/CanvasSystem.h"
#include "engine/Canvas/Rect.h"
#include "engine/Render/Cameras/Camera.h"

namespace Engine
{

Canvas* Canvas::RootOf(const Object& object)
{
    Canvas* root = nullptr;
    for (const Object* above = &object; above && !(root && root->StandsAlone()); above = above->Parent())
        if (Canvas* canvas = above->Get<Canvas>())
            root = canvas;
    return root;
}

void Canvas::Describe(Fields& fields)
{
    fields("mode", _mode)("sortOrder", _sortOrder)("referenceResolution", _referenceResolution);
    fields("receivesPointer", _receivesPointer)("unitsPerMetre", _unitsPerMetre)("range", _range);
    fields.Require("referenceResolution", _referenceResolution.x > 0 && _referenceResolution.y > 0, "must be positive");
    fields.Require("unitsPerMetre", _unitsPerMetre > 0, "must be positive");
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
    return (!_camera || _camera->IsActive()) && RootOf(GetObject()) == this;
}

float Canvas::Scale() const
{
    if (_mode == Mode::World)
        return 1;
    const auto longSideFirst = [](Vec2 size) { return size.x >= size.y ? size : Vec2(size.y, size.x); };
    const Vec2 scales = longSideFirst(_system->GetScreen().safeArea.Size()) / longSideFirst(_referenceResolution);
    return std::min(scales.x, scales.y);
}

Mat4 Canvas::ToWorld() const
{
    return GetObject().Matrix() * ToMatrix(Vec3(0), NoRotation, Vec3(1 / _unitsPerMetre));
}

const CanvasTree& Canvas::LayOut()
{
    const Screen& screen = _system->GetScreen();
    if (_gatheredVersion != GetObject().TreeVersion() || _screen != screen)
    {
        _screen = screen;
        _tree.Gather(*this, _mode != Mode::World && screen.IsUpright());
        _gatheredVersion = GetObject().TreeVersion();
        Invalidate();
    }
    if (!std::exchange(_arranged, true))
    {
        if (_mode == Mode::World)
        {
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
