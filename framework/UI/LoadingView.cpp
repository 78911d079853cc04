/*
 * Shows loading progress as a slider and a percentage, and keeps the renderer's `hurried` flag in
 * step with whether the view is shown.
 */
#include "framework/UI/LoadingView.h"

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"
#include "engine/Scene/Object.h"

#include <fmt/format.h>

namespace Korvane
{

void LoadingView::Describe(Engine::Fields& fields)
{
    fields("content", _content)("slider", _slider)("percentMesh", _percentMesh);
}

bool LoadingView::IsShown() const
{
    return _content->IsActive();
}

void LoadingView::SetLoadingProgress(float progress)
{
    _slider->SetValue(progress);
    // Rounded to a whole number, so a progress of 0.456 reads "46%".
    _percentMesh->SetText(fmt::format("{:.0f}%", progress * 100));
}

float LoadingView::Progress() const
{
    return _slider->Value();
}

void LoadingView::SetShown(bool shown)
{
    _content->SetActive(shown);
    // Written on both paths, so hiding the view also takes the flag back.
    _renderer->hurried = shown;
}

} // namespace Korvane
