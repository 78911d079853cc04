/*
 * Sends a bot and then the player through one trigger zone and compares the letters that a
 * listening component has gathered.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Container/ScopeBuilder.h"
#include "engine/Scene/Spawner.h"
#include "game/props/PlayerTrigger.h"
#include "tests/support/Rig.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Tamberlo;

namespace
{

/// Writes down what it hears, one letter for each call.
class Witness final : public PlayerTrigger
{
public:
    std::string heard;

private:
    void OnPlayerEnter(Object&) override { heard += 'E'; }
    void OnPlayerStay(Object&) override
    {
        // Stay may come again and again while the visitor is inside, so a run of calls folds into
        // one letter: E, S, S, X reads "ESX".
        if (!heard.ends_with('S'))
            heard += 'S';
    }
    void OnPlayerExit(Object&) override { heard += 'X'; }
};

TEST(PlayerTrigger, HearsThePlayerEnterStayAndLeaveAndNoOneElse)
{
    Testing::Rig rig;
    rig.App().Launch([](ScopeBuilder&) {});
    rig.Spawn(R"({"Collider": {"size": [80, 1, 80], "position": [0, -0.5, 0]}})");
    Object& zone = rig.Spawn(R"({"Trigger": {"size": [4, 4, 4], "position": [0, 2, 0]}})");
    const Witness& witness = rig.Get<Spawner>().Add<Witness>(zone);

    // The bot goes first past the same witness, so a call that it caused would stand before the
    // player's E and spoil the match.
    for (const std::string_view tag : {"Bot", "Player"})
    {
        Object& visitor = rig.Spawn(fmt::format(R"({{"template": "Player/Character", "tag": "{}"}})", tag),
                                    {.position = Vec3(20, 0, 0)});
        // The zone spans -2 to 2 along x, so 0 is inside and 20 is outside.
        for (const float x : {0.0f, 20.0f})
        {
            visitor.Require<CharacterActor>().Teleport({x, 0, 0});
            rig.Frames(4);
        }
        visitor.Destroy();
        rig.Frames();
    }
    EXPECT_EQ(witness.heard, "ESX");
}

} // namespace
