#pragma once

#include "engine/Canvas/Graphics/BoxLook.h"
#include "engine/Canvas/Graphics/Graphic.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class SnapList;

/// A row of dots as tall as its rectangle, one for each panel of a list, with the current one drawn out and marked.
/// A single panel gets none.
class PageDots final : public Graphic
{
public:
    void Describe(Fields& fields) override;
    void Paint(CanvasBatch& batch, const Area& area) override;

private:
    Handle<SnapList> _list;
    BoxLook _box;
    Color _currentColor;
};

} // namespace Engine
