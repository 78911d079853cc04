/*
 * Enters the prop component types in the registry it is given, each under a name spelled like its
 * class. The includes supply the definitions of the types that are passed to Add.
 */
#include "game/props/PropComponents.h"

#include "engine/Scene/ComponentRegistry.h"
#include "game/props/Ball.h"
#include "game/props/BallCannon.h"
#include "game/props/ContinuousRotation.h"
#include "game/props/Conveyor.h"
#include "game/props/DeleteAfterTime.h"
#include "game/props/Door.h"
#include "game/props/EventTrigger.h"
#include "game/props/Fan.h"
#include "game/props/InstantiateTemplateOnDestroy.h"
#include "game/props/InteractiveTriggerMaterialChanger.h"
#include "game/props/Levitation.h"
#include "game/props/MaterialChanger.h"
#include "game/props/Pendulum.h"
#include "game/props/PopitElement.h"
#include "game/props/Spring.h"
#include "game/props/WheelOfFortune.h"

namespace Tamberlo
{

// PlayerTrigger is left out, being only a base for props such as PopitElement. A new prop needs
// both its include and its line here.
void RegisterPropComponents(Engine::ComponentRegistry& registry)
{
    // The names are plain strings, so renaming a class in code does not change the name it is
    // registered under.
    registry.Add<Ball>("Ball");
    registry.Add<BallCannon>("BallCannon");
    registry.Add<ContinuousRotation>("ContinuousRotation");
    registry.Add<Conveyor>("Conveyor");
    registry.Add<DeleteAfterTime>("DeleteAfterTime");
    registry.Add<Door>("Door");
    registry.Add<EventTrigger>("EventTrigger");
    registry.Add<Fan>("Fan");
    registry.Add<InstantiateTemplateOnDestroy>("InstantiateTemplateOnDestroy");
    registry.Add<InteractiveTriggerMaterialChanger>("InteractiveTriggerMaterialChanger");
    registry.Add<Levitation>("Levitation");
    registry.Add<MaterialChanger>("MaterialChanger");
    registry.Add<Pendulum>("Pendulum");
    registry.Add<PopitElement>("PopitElement");
    registry.Add<Spring>("Spring");
    registry.Add<WheelOfFortune>("WheelOfFortune");
}

} // namespace Tamberlo
