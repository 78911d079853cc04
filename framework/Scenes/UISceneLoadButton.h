/*
 * A click asks the loader for the scene named in the button's required field; Construct must run
 * before the first click, as the loader starts out null.
 */
#pragma once

#include "framework/Scenes/ISceneLoader.h"
#include "framework/UI/ButtonAction.h"

namespace Korvane
{

class UISceneLoadButton final : public ButtonAction
{
public:
    void Describe(Engine::Fields& fields) override { fields.Required("sceneName", _sceneName); }
    void Construct(ISceneLoader& sceneLoader) { _sceneLoader = &sceneLoader; }

private:
    void OnClick() override { _sceneLoader->Load(_sceneName); }

    std::string _sceneName;
    ISceneLoader* _sceneLoader = nullptr;
};

} // namespace Korvane
