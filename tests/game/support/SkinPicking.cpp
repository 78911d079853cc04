/*
 * Puts on a skin through the skins screen alone, pressing tab and cell, so the screen is exercised
 * along with the choice.
 */
#include "tests/game/support/SkinPicking.h"

#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "framework/Skins/UI/UISkinPickButton.h"
#include "framework/UI/ScreenIds.h"
#include "tests/support/Pointing.h"

#include <gtest/gtest.h>

namespace Testing
{
using namespace Korvane;
using enum SkinSlot;

void TryOn(Game& game, const std::string& skinId)
{
    // In the order of the screen's tabs.
    constexpr SkinSlot Tabs[] = {BodySkin,      HatSkin,   FaceSkin,     GlassesSkin, MustacheSkin,
                                 OuterwearSkin, PantsSkin, BackpackSkin, GliderSkin};
    const Skin* skin = game.Get<ISkinsRegistry>().IdSkinMap().Get(skinId);
    ASSERT_TRUE(skin) << skinId;
    if (!game.IsOpen(ScreenIds::SkinSelector))
        game.Click("HUD/Skins Button");
    game.Run(0.5f);
    // The slot's place in Tabs is the index of the tab's child: HatSkin is second, so child 1 is
    // pressed. A slot must be listed there to have a tab.
    Click(game, *game.Find("Skins Screen/Tabs").Children()[std::find(Tabs, std::end(Tabs), skin->Slot) - Tabs]);
    game.Run(0.5f);
    for (UISkinPickButton* cell : game.Find("Skins Screen").GetAllInChildren<UISkinPickButton>())
        if (cell->GetSkin() == skin)
            return Click(game, cell->GetObject());
    // Reached only when no cell matched, as a match returns above.
    FAIL() << skinId << " has no cell";
}

} // namespace Testing
