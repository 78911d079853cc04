#pragma once

#include "engine/Render/Gpu/RenderTarget.h"

namespace Engine
{

struct CameraView;
struct Lighting;

/// What the sun sees of the ground ahead of the camera.
struct ShadowMap
{
    static constexpr int Size = 1536;

    /// Moves by whole texels only, so that shadows' edges hold still while the camera moves.
    void Aim(const CameraView& view, const Lighting& lighting);

    RenderTarget target{{Size, Size}, RenderTarget::Kind::Depth};
    Mat4 viewProjection{1};
    /// In metres.
    float texelSize = 0;
};

} // namespace Engine
