/*
 * Declares the view of loading progress. Show and Hide both go through SetShown, and the progress
 * is kept in the slider, not in a field of its own.
 */
#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{
class Object;
class Renderer;
class Slider;
class Text;
} // namespace Engine

namespace Korvane
{

class LoadingView final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer) { _renderer = &renderer; }
    void Describe(Engine::Fields& fields) override;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    bool IsShown() const;

    /// From 0 to 1.
    void SetLoadingProgress(float progress);
    float Progress() const;

private:
    void SetShown(bool shown);

    // Show and Hide write to the renderer, so Construct has to run before either.
    Engine::Renderer* _renderer = nullptr;
    Engine::Handle<Engine::Object> _content;
    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> _percentMesh;
};

} // namespace Korvane
