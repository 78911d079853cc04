/*
 * Enters the audio components in a registry under the names given here, so that they can be found
 * by name.
 */
#include "engine/Audio/AudioComponents.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/ComponentRegistry.h"

namespace Engine
{

void RegisterAudioComponents(ComponentRegistry& registry)
{
    registry.Add<AudioListener>("AudioListener");
    registry.Add<AudioSource>("AudioSource");
}

} // namespace Engine
