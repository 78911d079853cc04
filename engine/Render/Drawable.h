#pragma once

#include "engine/Core/MathTypes.h"
#include "engine/Scene/Component.h"

namespace Engine
{

class Renderer;
struct DrawList;
struct Stage;

/// A component that is seen while it is active.
class Drawable : public Component
{
public:
    void Construct(Renderer& renderer);

    virtual void AddTo(DrawList& list, Quat cameraRotation) const = 0;

    /// Whether the follow camera fades it while it stands between the eye and what the camera follows. The level's
    /// own shape, which the camera stops at instead, is never in the way.
    bool fades = true;
    /// From 0 to 1: the share of its opacity that it keeps, as the follow camera fades it.
    float shown = 1;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    Stage& GetStage() const { return *_stage; }

private:
    Stage* _stage = nullptr;
};

} // namespace Engine
