#include "framework/Skins/Commands/UnlockCommands.h"
#include "framework/Skins/UI/UISkinPickButton.h"
#include "framework/Skins/UI/UISkinsScreen.h"
#include "framework/UI/IUIService.h"
#include "tests/game/support/Autopilot.h"
#include "tests/shots/Studio.h"

using namespace Engine;
using namespace Korvane;
using namespace Testing;

namespace
{

/// Tries the slot's most splendid skin on.
void ShootTab(Studio& studio, SkinSlot slot, std::string_view detail)
{
    const UISkinsScreenArguments arguments(slot);
    studio.Get<IUIService>().OpenScreen(ScreenIds::SkinSelector, &arguments);
    studio.Find("Wardrobe").GetAllInChildren<UISkinPickButton>().back()->OnPicked.Emit();
    studio.Run(0.6f);
    studio.Shoot(detail);
}

TEST(Skins, Screen)
{
    Studio studio;
    studio.Start();
    TakeControl(studio);
    for (const auto& slot : EnumNames(SkinSlot{}))
        ShootTab(studio, slot.value, slot.name);
}

TEST(Skins, Upright)
{
    Studio studio({720, 1280}, true);
    studio.Start();
    TakeControl(studio);
    ShootTab(studio, SkinSlot::HatSkin, {});
}

TEST(Skins, StandsAndReceived)
{
    Studio studio({1280, 720}, true);
    studio.Start();
    Autopilot pilot(studio);
    studio.Shoot("hub");
    pilot.WalkTo(studio.Find("Stand 2").Position(), 3);
    studio.Shoot("stand");
    for (const char* id : {"body_dino", "glider_dragon"})
    {
        studio.Send(UnlockSkinCommand{id, true, "shot"});
        studio.Run(0.8f);
        studio.Shoot(id);
        studio.Click("Received Skin Screen/OK");
    }
}

} // namespace
