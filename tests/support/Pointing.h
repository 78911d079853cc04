#pragma once

#include "engine/Device/PointerEvent.h"
#include "tests/support/Rig.h"

// Works the interface as a player does: through the device's pointer events, one frame for each.
namespace Testing
{

/// The middle of a widget on the screen.
Engine::Vec2 CenterOf(Engine::Object& widget);

/// Whether a press on the middle of the widget would reach it, rather than something that covers it.
bool IsReachable(Rig& rig, Engine::Object& widget);

void Point(Rig& rig, Engine::PointerPhase phase, Engine::Vec2 position, int pointer = Engine::PointerEvent::Mouse);
void ClickAt(Rig& rig, Engine::Vec2 position);
/// Fails the test when the widget is not reachable.
void Click(Rig& rig, Engine::Object& widget);
/// Presses, moves evenly over that many frames, and lets go.
void Drag(Rig& rig, Engine::Vec2 from, Engine::Vec2 to, int frames = 10);

} // namespace Testing
