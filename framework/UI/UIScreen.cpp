/*
 * Opens and closes a screen by switching its object on or off and then emitting a signal, from
 * which the UI service learns what is open.
 */
#include "framework/UI/UIScreen.h"

#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Operations.h"

namespace Korvane
{

void UIScreen::Describe(Engine::Fields& fields)
{
    fields("LockMove", LockMove)("LockCamera", LockCamera)("HideHUD", HideHUD)("HideFog", HideFog);
    fields("PauseGame", PauseGame)("PauseAllSounds", PauseAllSounds)("PauseMusic", PauseMusic);
    fields("ShowCursor", ShowCursor)("CantBeClosed", CantBeClosed);
}

void UIScreen::Expose(Engine::Operations& operations)
{
    operations("Close", &UIScreen::Close);
}

void UIScreen::Open([[maybe_unused]] const IUIArguments* arguments)
{
    GetObject().SetActive(true);
    // Emitted after activation, so subscribers find the screen open.
    OnOpened.Emit();
}

void UIScreen::Close()
{
    GetObject().SetActive(false);
    // Emitted even if the screen was closed already; the UI service ignores such a repeat.
    OnClosed.Emit();
}

bool UIScreen::IsOpen() const
{
    return GetObject().IsActiveSelf();
}

} // namespace Korvane
