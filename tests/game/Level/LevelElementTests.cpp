/*
 * Drives a player over parkour elements with an autopilot and checks that they can be crossed
 * unhurt, in the intended time and, for the first ones, with tapped jumps. The suites take name
 * and path pairs from the configuration, so a newly listed element is tested without a change
 * here. StartOn sets the run configuration before the game starts, which is why the crossing tests
 * build their games with start set to false. The Autopilot then leads the player from the current
 * checkpoint over its next element.
 */
#include "engine/Character/CharacterActor.h"
#include "engine/Core/Math.h"
#include "engine/Core/Time.h"
#include "engine/Device/Desktop/Folders.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Scene/Spawner.h"
#include "framework/Infrastructure/DefaultConfiguration.h"
#include "game/Level/ElementRules.h"
#include "game/Level/LevelCheckpoint.h"
#include "game/Level/LevelElement.h"
#include "game/Parkour/ParkourConfiguration.h"
#include "game/Player/ParkourPlayer.h"
#include "tests/game/support/Autopilot.h"

#include <gmock/gmock.h>

#include <set>

using namespace Engine;
using namespace Tamberlo;
using namespace Testing;

namespace
{

using NameAndPath = std::pair<std::string, std::string>;

// Runs while googletest registers the parameterised tests, when no Game exists yet, so it opens an
// Assets of its own.
std::vector<NameAndPath> AllElements()
{
    Assets assets(AssetsFolder());
    return ParkourConfiguration::GetLevelElements(assets);
}

/// Those that the first part is made of, to teach the game, but for the one that teaches the double jump: its path
/// asks for the second jump at the top of the first, which a tap does not reach.
std::vector<NameAndPath> FirstTimeElementsForTaps()
{
    Assets assets(AssetsFolder());
    const std::vector<std::string> firstTime = DefaultParkourConfiguration(assets).Read().firstTimeElements;
    std::vector<NameAndPath> elements = ParkourConfiguration::GetLevelElements(assets);
    // The excluded element is matched by name, the others by path, because firstTimeElements holds
    // paths.
    std::erase_if(elements,
                  [&](const NameAndPath& element)
                  {
                      return element.first == "Cake Climb" ||
                             std::find(firstTime.begin(), firstTime.end(), element.second) == firstTime.end();
                  });
    return elements;
}

/// Starts a game whose course is this one element over and over, with a turn at every checkpoint.
void StartOn(Game& game, const std::string& path)
{
    // Doubled braces are fmt's escape for a single one. The path goes into the JSON unescaped, so
    // it must hold no quote or backslash.
    ConfigureRun(game,
                 fmt::format(R"({{"availableElements": ["{}"], "partElementsCount": 16, "oneDirectionSegmentLenght": 1,
                                        "startCutsceneActive": false, "maxFollowBots": 0}})",
                             path));
    game.Start();
}

class EachElement : public testing::TestWithParam<NameAndPath>
{
};

TEST_P(EachElement, ThePlayerCrossesItUnhurtInEveryDirection)
{
    Game game({.mobile = true, .start = false});
    StartOn(game, GetParam().second);
    Autopilot autopilot(game);

    // Crosses until three different headings have been met. A repeated one adds nothing to the
    // set: 0, 90, 0, -90 would take four crossings. Rounding keeps small float differences from
    // passing for new headings.
    for (std::set<long> headings; headings.size() < 3;)
    {
        // Taken before the crossing, since reaching the next checkpoint changes what
        // CurrentCheckpointOf returns.
        const Handle<LevelElement> element = CurrentCheckpointOf(game).nextElement;
        ASSERT_TRUE(element) << "the part ended before it had turned both ways";
        headings.insert(std::lround(YawOf(element->GetObject().Forward())));
        const bool crossed = autopilot.CrossElement(25);
        // The element may be gone once the crossing ends, so the handle is tested again and the
        // message falls back to the origin. The position is in the element's own space, so it
        // reads the same whichever way the course had turned.
        const Vec3 place = element ? element->GetObject().ToLocal(PlayerOf(game).actor->Position()) : Vec3(0);
        ASSERT_TRUE(crossed) << fmt::format("it ended at {:.1f}, {:.1f}, {:.1f}", place.x, place.y, place.z);
    }
}

// A design rule of the course: an element long enough to teach or test its one idea, and short enough to stay one.
TEST_P(EachElement, AFlawlessCrossingTakesSixToFifteenSeconds)
{
    Game game({.mobile = true, .start = false});
    StartOn(game, GetParam().second);
    Autopilot autopilot(game);
    // Bound once, so that it still means the starting checkpoint after the player has activated
    // the next.
    const LevelCheckpoint& from = CurrentCheckpointOf(game);
    CrossingClock clock(*from.nextElement);
    const Time& time = game.Get<Time>();

    const bool crossed = autopilot.FollowPath(*from.BotSpawnStartPoint,
                                              [&]
                                              {
                                                  clock.Follow(PlayerOf(game).actor->Position(), time.now);
                                                  return from.nextCheckpoint->IsActivated();
                                              });

    ASSERT_TRUE(crossed) << "the autopilot did not get through it unhurt";
    EXPECT_EQ(clock.Fault(), "");
}

// googletest wants parameter names of letters, digits and underscores, so "Cake Climb" becomes
// CakeClimb. Names must stay distinct without their spaces.
std::string NameOf(const testing::TestParamInfo<NameAndPath>& info)
{
    std::string name = info.param.first;
    std::erase(name, ' ');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Course, EachElement, testing::ValuesIn(AllElements()), NameOf);

class FirstTimeElement : public testing::TestWithParam<NameAndPath>
{
};

// Many a new player only taps the button, and a tap jumps lower than a press that is held.
TEST_P(FirstTimeElement, APlayerWhoOnlyTapsCrossesIt)
{
    Game game({.mobile = true, .start = false});
    StartOn(game, GetParam().second);
    Autopilot autopilot(game);
    autopilot.TapJumps();
    for (int crossing = 0; crossing < 2; ++crossing)
    {
        const Handle<LevelElement> element = CurrentCheckpointOf(game).nextElement;
        const bool crossed = autopilot.CrossElement(25);
        const Vec3 place = element ? element->GetObject().ToLocal(PlayerOf(game).actor->Position()) : Vec3(0);
        ASSERT_TRUE(crossed) << fmt::format("it ended at {:.1f}, {:.1f}, {:.1f}", place.x, place.y, place.z);
    }
}

INSTANTIATE_TEST_SUITE_P(FirstPart, FirstTimeElement, testing::ValuesIn(FirstTimeElementsForTaps()), NameOf);

TEST(LevelElements, AllAreInTheRunEndLevelAndCoverEveryType)
{
    Game game;
    const auto configuration = DefaultParkourConfiguration(game.Get<Assets>()).Read();
    std::set<LevelElementType> types;
    for (const auto& [name, path] : AllElements())
    {
        const auto& element = game.Get<Spawner>().Spawn<LevelElement>(path);
        types.insert(element.Type);
        EXPECT_THAT(configuration.availableElements, testing::Contains(path));
        EXPECT_EQ(ElementRules::FaultOf(element), "") << name;
    }
    // Elements of one type collapse in the set, so the sizes match only when every type has an
    // element.
    EXPECT_EQ(types.size(), EnumNames(LevelElementType()).size());
}

TEST(LevelElements, PianoKeysLightUpUnderThePlayerAndGoOutAgain)
{
    Game game({.mobile = true, .start = false});
    StartOn(game, "Tamberlo/Level Elements/Piano Stairs");
    Autopilot autopilot(game);
    const LevelCheckpoint& hub = CurrentCheckpointOf(game);
    const auto& key = hub.nextElement->GetObject().Find("Piano Key 1")->Require<MeshRenderer>();

    // Stops on the path as soon as the key has a material, while the player is still near it;
    // walking on to the end point then lets it go out.
    EXPECT_TRUE(autopilot.FollowPath(*hub.BotSpawnStartPoint, [&] { return bool(key.material); }));
    autopilot.WalkTo(hub.EndPoint->Position());
    EXPECT_TRUE(game.RunUntil([&] { return !key.material; }));
}

} // namespace
