/*
 * Declares the one call that makes the audio components known.
 */
#pragma once

namespace Engine
{

class ComponentRegistry;

void RegisterAudioComponents(ComponentRegistry& registry);

} // namespace Engine
