#pragma once

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Linker.h"

#include <fmt/format.h>

namespace Korvane
{

class LoadingView final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer) { _renderer = &renderer; }
    void Describe(Engine::Fields& fields) override
    {
        fields("content", _content)("slider", _slider)("percentMesh", _percentMesh);
    }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const { return _content->IsActive(); }

    /// From 0 to 1.
    void SetLoadingProgress(float progress)
    {
        _slider->SetValue(progress);
        _percentMesh->SetText(fmt::format("{:.0f}%", progress * 100));
    }
    float Progress() const { return _slider->Value(); }

private:
    void SetShown(bool shown)
    {
        _content->SetActive(shown);
        _renderer->hurried = shown;
    }

    Engine::Renderer* _renderer = nullptr;
    Engine::Handle<Engine::Object> _content;
    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> _percentMesh;
};

} // namespace Korvane
