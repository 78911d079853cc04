#include "framework/UI/ButtonAction.h"

#include "engine/Canvas/Controls/Button.h"
#include "engine/Scene/Object.h"

namespace Korvane
{

// Not only while active: the same click may have closed the screen before this listener's turn.
void ButtonAction::OnCreate()
{
    Listen(GetObject().Require<Engine::Button>().onClick, [this] { OnClick(); });
}

} // namespace Korvane
