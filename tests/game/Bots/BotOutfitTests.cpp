/*
 * Tests what bots wear, both on one sent by a checkpoint and on a thousand made directly by the
 * factory. ExpectDressedByTheRules holds the rules for a single bot, comparing its outfit with the
 * catalogue's defaults and with the meshes on its renderers. The large sample adds what one bot
 * cannot show: how often costumes come up, that the whole range is drawn from, and that neither
 * the catalogue's marks nor the player's outfit change.
 */
#include "engine/Assets/Assets.h"
#include "engine/Character/CharacterActor.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/World.h"
#include "framework/Skins/Data/SkinsModel.h"
#include "framework/Skins/Logic/ISkinsRegistry.h"
#include "game/Bots/ParkourFollowBot.h"
#include "game/Level/Factories/ParkourBotFactory.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/ParkourLevelModel.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Korvane;
using namespace Tamberlo;
using namespace Testing;
using enum SkinSlot;

namespace
{

/// Each skin's id, ownership, new mark and rent.
using SkinStates = std::vector<std::tuple<std::string, bool, bool, bool>>;

class BotOutfits : public testing::Test
{
protected:
    BotOutfits() { TakeControl(game); }

    const ISkinsRegistry& Catalogue() { return game.Get<ISkinsRegistry>(); }

    // Copies the flags out of the skins, so a list taken earlier keeps its values and can be
    // compared with a later one.
    SkinStates States()
    {
        SkinStates states;
        for (const auto& [id, skin] : Catalogue().IdSkinMap())
            states.emplace_back(id, skin->Unlocked, skin->IsNew, skin->IsRent);
        return states;
    }

    /// Fails unless the bot wears one of the two outfits that it may be given, and shows what it wears.
    void ExpectDressedByTheRules(ParkourFollowBot& bot)
    {
        ISkinApplicator& applicator = bot.GetObject().Require<ISkinApplicator>();
        const Outfit& worn = applicator.SkinsMap();
        const Skin* body = worn.Get(BodySkin);
        // Ends only this helper and not the test that called it, so a caller that loops has to ask
        // HasFailure itself.
        ASSERT_TRUE(body);
        // Any body other than the default counts as a costume. The two kinds of outfit follow
        // different rules below.
        const bool costume = body != Catalogue().TypeDefaultSkinMap().Get(BodySkin);
        for (const SkinSlot slot :
             {HatSkin, FaceSkin, GlassesSkin, MustacheSkin, OuterwearSkin, PantsSkin, BackpackSkin, GliderSkin})
        {
            // A slot that is not drawn holds its default skin, or nothing if the body blocks it.
            // Under a costume this goes for every slot; with the default body, hat, outerwear,
            // pants and backpack are drawn and may hold any skin of their own slot.
            const Skin* expected = Catalogue().TypeDefaultSkinMap().Get(slot);
            if (body->Blocks(slot))
                expected = nullptr;
            const bool drawn =
                !costume && (slot == BackpackSkin || slot == HatSkin || slot == OuterwearSkin || slot == PantsSkin);
            if (drawn)
                EXPECT_TRUE(worn.Get(slot) && worn.Get(slot)->Slot == slot) << NameOf(slot);
            else
                EXPECT_EQ(worn.Get(slot), expected) << NameOf(slot) << " under " << body->ID;
        }
        for (const auto& [slot, chosen] : applicator.LastAppliedSkins())
            EXPECT_FALSE(chosen) << "a bot's draw is not a choice to come back to";

        const std::pair<const char*, SkinSlot> parts[] = {{"Body", BodySkin},
                                                          {"Hat", HatSkin},
                                                          {"Outerwear", OuterwearSkin},
                                                          {"Pants", PantsSkin},
                                                          {"Backpack", BackpackSkin}};
        for (const auto& [part, slot] : parts)
        {
            // The outfit is only a record, so the renderers are checked as well: a part must show
            // the mesh of its skin, and an empty slot must leave no mesh from the template behind.
            const Skin* skin = worn.Get(slot);
            const auto& renderer = bot.GetObject().Find(part)->Require<SkinnedMeshRenderer>();
            if (skin)
                EXPECT_EQ(renderer.mesh.Get(), skin->Mesh.Get()) << part;
            else
                EXPECT_FALSE(renderer.mesh) << part;
        }
    }

    Game game{{.mobile = true}};
};

TEST_F(BotOutfits, ABotSentFromACheckpointIsDressedByTheRules)
{
    LevelCheckpoint& checkpoint = *LevelOf(game).CurrentCheckpoints.at(2);
    PlayerOf(game).actor->Teleport(*checkpoint.TeleportPoint);
    ASSERT_TRUE(game.RunUntil([&] { return !game.Get<World>().FindAll<ParkourFollowBot>().empty(); }, 3));
    ExpectDressedByTheRules(*game.Get<World>().FindAll<ParkourFollowBot>().at(0));
}

TEST_F(BotOutfits, BotsDrawFromTheWholeCatalogueAndLeaveEveryoneElsesSkinsAlone)
{
    const SkinStates before = States();
    // Copied by value, so that it keeps the outfit as it was before any bot was made.
    const Outfit player = game.Get<SkinsModel>().PlayerMeshSkinApplicator.Value()->SkinsMap();
    const auto& botTemplate = game.Get<Assets>().Load<Template>("Tamberlo/Prefabs/Bots/Parkour Bot");

    constexpr int Bots = 1000;
    int costumes = 0;
    std::set<const Skin*> seen;
    for (int i = 0; i < Bots; ++i)
    {
        ParkourFollowBot& bot = game.Get<ParkourBotFactory>().Get(botTemplate, {0, 60, 0}, {});
        ExpectDressedByTheRules(bot);
        Outfit& worn = bot.GetObject().Require<ISkinApplicator>().SkinsMap();
        // Counts a costume as one when the comparison is true. A drawn costume that is the default
        // body again looks like no costume, which the expected share below allows for.
        costumes += worn.Get(BodySkin) != Catalogue().TypeDefaultSkinMap().Get(BodySkin);
        for (const auto& [slot, skin] : worn)
            seen.insert(skin);
        bot.GetObject().Destroy();
        // A broken rule would probably fail for bot after bot, so the first failure ends the test.
        if (HasFailure())
            return;
    }

    // Three bots in ten wear a costume, which may be the default body again. Four standard deviations either way.
    const double bodies = double(Catalogue().TypeSkinMap().Get(BodySkin).size());
    // With ten bodies, for instance, the share is 0.3 * 9 / 10 = 0.27. One standard deviation is
    // about sqrt(0.3 * 0.7 / 1000) = 0.0145, and four of them give the 0.06.
    EXPECT_NEAR(costumes / double(Bots), 0.3 * (bodies - 1) / bodies, 0.06);
    // Rests on a sample large enough for the catalogue: some 300 of the 1000 bots draw a body, so
    // each of twenty bodies would come up about 15 times. Many more skins would need more bots.
    for (const SkinSlot slot : {BodySkin, HatSkin, OuterwearSkin, PantsSkin, BackpackSkin})
        for (const Skin* skin : Catalogue().TypeSkinMap().Get(slot))
            EXPECT_TRUE(seen.contains(skin)) << skin->ID << " is never worn by a bot";
    // These slots keep their defaults, so this also requires that no default for them is listed in
    // the catalogue.
    for (const SkinSlot slot : {GlassesSkin, MustacheSkin})
        for (const Skin* skin : Catalogue().TypeSkinMap().Get(slot))
            EXPECT_FALSE(seen.contains(skin)) << skin->ID;

    EXPECT_EQ(States(), before) << "dressing a bot owns, rents or marks nothing";
    for (const auto& [slot, skin] : player)
        EXPECT_EQ(game.Get<SkinsModel>().PlayerMeshSkinApplicator.Value()->SkinsMap().Get(slot), skin);
}

} // namespace
