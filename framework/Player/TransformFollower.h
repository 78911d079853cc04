#pragma once

#include "engine/Scene/Component.h"
#include "engine/Scene/Linker.h"

namespace Korvane
{

/// Keeps its object where another is, without turning it.
class TransformFollower final : public Engine::Component
{
public:
    void Describe(Engine::Fields& fields) override { fields("targetTransform", targetTransform); }

    Engine::Handle<Engine::Object> targetTransform;

private:
    void OnLateUpdate(float) override
    {
        if (targetTransform)
            GetObject().SetPosition(targetTransform->Position());
    }
};

} // namespace Korvane
