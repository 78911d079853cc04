/*
 * Declares the registration of the bot components, with the registry only forward declared to keep
 * includes light.
 */
#pragma once

namespace Engine
{
class ComponentRegistry;
}

namespace Tamberlo
{

void RegisterBotComponents(Engine::ComponentRegistry& registry);

} // namespace Tamberlo
