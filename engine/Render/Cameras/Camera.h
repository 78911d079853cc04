#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/EnumName.h"
#include "engine/Render/Cameras/CameraView.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"

namespace Engine
{

class Renderer;
struct Stage;

enum class CameraRenderType
{
    /// Draws the world.
    Base,
    /// Draws only canvases, over the base camera in whose stack it is.
    Overlay
};

constexpr auto EnumNames(CameraRenderType)
{
    return std::to_array<EnumName<CameraRenderType>>(
        {{CameraRenderType::Base, "Base"}, {CameraRenderType::Overlay, "Overlay"}});
}

/// Looks along its object's +z. The window shows the base camera that has been active longest.
class Camera final : public Component
{
public:
    CameraRenderType renderType = CameraRenderType::Base;
    Lens lens;
    /// Takes the place of the sky.
    std::optional<Color> background;

    void Construct(Renderer& renderer);
    void Describe(Fields& fields) override;

    void AddToStack(Camera& overlay) { _stack.emplace_back(&overlay); }
    /// From the bottom up.
    const std::vector<Handle<Camera>>& Stack() const { return _stack; }

    CameraView View(glm::ivec2 size) const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    Stage* _stage = nullptr;
    std::vector<Handle<Camera>> _stack;
};

} // namespace Engine
