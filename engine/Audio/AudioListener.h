#pragma once

#include "engine/Audio/Audio.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Object.h"

namespace Engine
{

/// The player's ears. It belongs on the main camera, and only one should be active.
class AudioListener final : public Component
{
public:
    void Construct(Audio& audio) { _audio = &audio; }

private:
    void OnLateUpdate(float) override { _audio->SetListener({GetObject().Position(), GetObject().Rotation()}); }

    Audio* _audio = nullptr;
};

} // namespace Engine
