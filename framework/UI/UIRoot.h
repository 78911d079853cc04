#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Linker.h"

namespace Engine
{
class Canvas;
}

namespace Korvane
{

class LoadingView;

/// The canvas that holds every layer of screens, and the loading view above them.
class UIRoot final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("layers", _layers); }

    Engine::Canvas& GetCanvas() const;
    /// A layer's canvas, made on first use.
    Engine::Object& GetLayer(int layer);

    void SetLoadingView(LoadingView& view);
    void ShowLoadingView();
    void HideLoadingView();

private:
    Engine::Handle<Engine::Object> _layers;
    std::map<int, Engine::Handle<Engine::Object>> _layerTransformMap;
    Engine::Handle<LoadingView> _loadingView;
};

} // namespace Korvane
