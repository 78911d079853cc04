#pragma once

#include "engine/Core/Math.h"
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

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    Stage& GetStage() const { return *_stage; }

private:
    Stage* _stage = nullptr;
};

} // namespace Engine
