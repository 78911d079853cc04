/*
 * Flips a bool on each click and keeps the mark's active state equal to it.
 */
#include "engine/Canvas/Controls/Toggle.h"

#include "engine/Scene/Linker.h"

namespace Engine
{

void Toggle::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields.Required("mark", _mark)("on", _on)("onValueChanged", onValueChanged);
}

void Toggle::SetOn(bool on)
{
    _mark->SetActive(on);
    if (std::exchange(_on, on) != on)
        onValueChanged.Emit(on);
}

void Toggle::OnCreate()
{
    Button::OnCreate();
    // Storing the same value shows the mark without raising the event.
    SetOn(_on);
    Listen(onClick, [this] { SetOn(!_on); });
}

} // namespace Engine
