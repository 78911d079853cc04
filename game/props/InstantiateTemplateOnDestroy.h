#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Template.h"

namespace Tamberlo
{

/// Leaves something behind when its object is destroyed in play: on `parentTransform`, or else where it stood.
class InstantiateTemplateOnDestroy final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { _isGameRunning = true; }
    void OnDestroy() override;

    void InstantiateTemplate();

    Engine::Asset<Engine::Template> _prefabToInstantiate;
    Engine::Handle<Engine::Object> _parentTransform;
    bool _isGameRunning = false;
};

} // namespace Tamberlo
