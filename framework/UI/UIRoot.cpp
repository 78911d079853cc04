/*
 * Makes the UI's layers on demand and keeps the loading view under the root object. SetLoadingView
 * has to come before the first ShowLoadingView or HideLoadingView.
 */
#include "framework/UI/UIRoot.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Scene/Spawner.h"
#include "framework/UI/LoadingView.h"

namespace Korvane
{
using namespace Engine;

Canvas& UIRoot::GetCanvas() const
{
    return GetObject().Require<Canvas>();
}

Object& UIRoot::GetLayer(int layer)
{
    const auto [place, isNew] = _layerTransformMap.try_emplace(layer);
    if (isNew)
    {
        Object& object = GetSpawner().Create(fmt::format("Layer {0}", layer), _layers.Get());
        GetSpawner().Add<Canvas>(object);
        // The map is sorted by layer number, so a layer's place in it is its sibling index: layer
        // 5 added to 0 and 10 gets index 1.
        object.SetSiblingIndex(static_cast<int>(std::distance(_layerTransformMap.begin(), place)));
        place->second = &object;
    }
    return *place->second;
}

void UIRoot::SetLoadingView(LoadingView& view)
{
    _loadingView = &view;
    view.GetObject().SetParent(&GetObject());
}

void UIRoot::ShowLoadingView()
{
    _loadingView->Show();
}

void UIRoot::HideLoadingView()
{
    _loadingView->Hide();
}

} // namespace Korvane
