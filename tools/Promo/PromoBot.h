#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Handle.h"
#include "engine/Scene/Operations.h"

#include <filesystem>

namespace Engine
{
struct AnimationClip;
class Camera;
class ICalendar;
class Renderer;
} // namespace Engine

namespace Tamberlo
{
/// A character that holds a pose for promotional pictures.
class PromoBot final : public Engine::Component
{
public:
    void Construct(Engine::Renderer& renderer, Engine::ICalendar& calendar);
    void Describe(Engine::Fields& fields) override;
    void Expose(Engine::Operations& operations) override { operations("OnFootstep", &PromoBot::OnFootstep); }

    /// Writes what the camera sees, on a transparent background, and returns the file. Needs a window; throws when the
    /// file cannot be written.
    std::filesystem::path Screenshot();

    /// The folder and the beginning of the file's name, which the time completes.
    std::string screenshotPath;

private:
    void OnCreate() override;
    void OnFootstep() {}

    Engine::Renderer* _renderer = nullptr;
    const Engine::ICalendar* _calendar = nullptr;
    Engine::Handle<Engine::Camera> _screenshotCamera;
    Engine::Asset<Engine::AnimationClip> _animationClip;
};

} // namespace Tamberlo
