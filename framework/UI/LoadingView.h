#pragma once

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"

#include <fmt/format.h>

namespace Korvane
{

class LoadingView final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override
    {
        fields("content", _content)("slider", _slider)("percentMesh", _percentMesh);
    }

    void Show() { _content->SetActive(true); }
    void Hide() { _content->SetActive(false); }
    bool IsShown() const { return _content->IsActive(); }

    /// From 0 to 1.
    void SetLoadingProgress(float progress)
    {
        _slider->SetValue(progress);
        _percentMesh->SetText(fmt::format("{:.0f}%", progress * 100));
    }
    float Progress() const { return _slider->Value(); }

private:
    Engine::Handle<Engine::Object> _content;
    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> _percentMesh;
};

} // namespace Korvane
