/*
 * Draws small scenes into a hidden 64 by 64 window and judges the renderer by the pixels it
 * captures, its draw calls and its events. The fixture keeps colours predictable with a black
 * background, no fog and a glowing red block, so that many checks come down to the middle pixel.
 * Scenes change between captures, and a frame has to run before the change can be seen; Middle
 * does both steps in one call.
 */
#include "engine/Assets/Assets.h"
#include "engine/Core/Math.h"
#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "engine/Render/Cameras/Camera.h"
#include "engine/Render/Gpu/RenderTarget.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/SkinnedMeshRenderer.h"
#include "engine/Scene/Object.h"
#include "engine/Scene/Placement.h"
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Engine;
using namespace Testing;

namespace
{

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};

// The window is declared before the rig, whose settings keep a pointer to it, so it is built first
// and destroyed last. The renderer and the eye are references into the rig and come after it.
struct Drawing : testing::Test
{
    Window window{{.size = {64, 64}, .hidden = true}};
    Rig rig{[this](ApplicationSettings& settings) { settings.window = &window; }};
    Renderer& renderer = rig.Get<Renderer>();
    Object& eye = rig.Spawn(R"({"position": [0, 0, -5], "Camera": {"background": "#000000"}})");

    Drawing()
    {
        renderer.environment.fog.enabled = false;
        rig.AddAsset("Block.json", R"({"shape": "Box", "color": "#ff0000", "glow": 1})");
    }

    Pixel Middle()
    {
        rig.Frames();
        return renderer.CaptureWindow().At(32, 32);
    }
};

TEST_F(Drawing, CopiesOfAMeshShareADrawCallAndWhatIsOutOfSightCostsNone)
{
    // The 20 copies and the block with its own gloss come to a single draw call, and the sphere at
    // z = -9, behind the eye at -5, to none. Shadows are off so that they cannot add to the count.
    rig.Spawn(R"({"children": [
        {"repeat": {"count": 20, "position": [0.05, 0, 0]}, "MeshRenderer": {"mesh": "Block", "castsShadow": false}},
        {"position": [0, 2, 0], "MeshRenderer": {"mesh": "Block", "castsShadow": false, "material": {"gloss": 0.5}}},
        {"position": [0, 0, -9], "MeshRenderer": {"mesh": {"shape": "Sphere"}, "castsShadow": false}}]})");
    EXPECT_EQ(Middle(), Red);
    // And two more put the smoothed picture in the window.
    EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(Drawing, ASmallModelThatTheEyeIsInsideIsLeftOutButTheGroundIsNot)
{
    // Each model has a face in front of the eye and another behind it, so that its bounds hold the eye.
    const auto around = [&](float apart, float width) -> Object&
    {
        return rig.Spawn(fmt::format(R"({{"position": [0, 0, -5], "MeshRenderer": {{"castsShadow": false, "mesh": {{
            "color": "#ff0000", "glow": 1, "parts": [{{"shape": "Box", "size": [{1}, {1}, 0.1], "position": [0, 0, {0}]}},
                                                     {{"shape": "Box", "size": [{1}, {1}, 0.1], "position": [0, 0, -{0}]}}]}}}}}})",
                                     apart, width));
    };
    // Its faces are only half a unit from the eye and 0.6 wide, so the model is small enough to be
    // left out; the second one, 3 units away and 8 wide, has to stay.
    Object& runner = around(0.5f, 0.6f);
    EXPECT_EQ(Middle(), Black);
    runner.Destroy();
    around(3, 8);
    EXPECT_EQ(Middle(), Red);
}

TEST_F(Drawing, OfTwoPartsInOnePlaceTheLaterShows)
{
    // A mesh's solid triangles are drawn from its last part to its first, so that what lies on top hides the rest; a
    // model that fades blends them in their own order.
    const auto spawn = [&](std::string_view tint) -> Object&
    {
        return rig.Spawn(fmt::format(R"({{"MeshRenderer": {{"castsShadow": false, "tint": "{}", "mesh": {{"glow": 1,
            "parts": [{{"shape": "Box", "color": "#0000ff"}}, {{"shape": "Box", "color": "#ff0000"}}]}}}}}})",
                                     tint));
    };
    Object& solid = spawn("#ffffff");
    EXPECT_EQ(Middle(), Red);
    solid.Destroy();
    rig.Frames();
    spawn("#ffffff80");
    const Pixel faded = Middle();
    // At half alpha, blue goes down first at 128 and red over it halves that to 64, while red
    // itself is 128: twice the blue. In the other order blue would be the stronger.
    EXPECT_GT(faded.r, 2 * faded.b - 8);
    EXPECT_GT(faded.b, 0);
}

TEST_F(Drawing, APatternShowsWhetherTheMeshOrItsMaterialWearsIt)
{
    const auto printed = [&](std::string_view recipe)
    {
        Object& block = rig.Spawn(recipe);
        rig.Frames();
        const Picture picture = renderer.CaptureWindow();
        block.Destroy();
        // Gone by the next block's frame, where it would stand in the same place.
        rig.Frames();
        // The block is red and the background black, so a blue pixel can only come from the
        // stripes.
        return std::count_if(picture.pixels.begin(), picture.pixels.end(), [](Pixel pixel) { return pixel.b > 100; });
    };
    EXPECT_EQ(printed(R"({"MeshRenderer": {"mesh": "Block"}})"), 0);
    EXPECT_GT(printed(R"({"MeshRenderer": {"mesh": {"shape": "Box", "color": "#ff0000", "glow": 1, "pattern": "Stripes",
                                                    "patternColor": "#0000ff", "patternSize": 0.5}}})"),
              20);
    EXPECT_GT(
        printed(R"({"MeshRenderer": {"mesh": "Block", "material": {"pattern": "Stripes", "patternColor": "#0000ff",
                                                                          "patternSize": 0.5}}})"),
        20);
}

TEST_F(Drawing, TheSkyAndTheSeaEachFillTheirOwnSideOfTheHorizon)
{
    // The fixture's camera fills its background with black; without a background colour the sky is
    // seen instead.
    eye.Get<Camera>()->background.reset();
    const auto toPixel = [](Color color)
    {
        const glm::u8vec4 bytes(glm::round(color.ToVec4() * 255.0f));
        return Pixel{bytes.r, bytes.g, bytes.b, 255};
    };
    const Pixel zenith = toPixel(renderer.environment.sky.zenith), horizon = toPixel(renderer.environment.sky.horizon);
    const auto seen = [&](float pitch, int x, int y)
    {
        eye.SetRotation(FromEuler({pitch, 0, 30}));
        rig.Frames();
        return renderer.CaptureWindow().At(x, y);
    };
    // Adds up the differences of the three channels and allows a few shades, since the view at 85
    // degrees is not quite straight up.
    const auto near = [](Pixel a, Pixel b)
    { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 12; };
    // Straight up and down; and looking level, where the tilted horizon cuts the picture between two corners.
    EXPECT_TRUE(near(seen(-85, 32, 32), zenith));
    EXPECT_FALSE(near(seen(85, 32, 32), horizon));
    EXPECT_TRUE(near(seen(0, 32, 32), horizon));
    EXPECT_FALSE(near(seen(0, 63, 0), seen(0, 0, 63)));
}

TEST_F(Drawing, TransparentThingsBlendAndFogHidesOnlyWhileEnabled)
{
    rig.Spawn(R"({"MeshRenderer": {"mesh": "Block", "tint": "#ffffff80"}})");
    // An alpha of 80 in hex is 128 of 255, so full red over black gives 128.
    EXPECT_NEAR(Middle().r, 128, 2);
    renderer.environment.fog.density = 0.3f;
    // The density is already set while fog is off, and must not show yet. The block has no blue of
    // its own, so blue in the middle pixel stands for fog.
    EXPECT_EQ(Middle().b, 0);
    renderer.environment.fog.enabled = true;
    EXPECT_GT(Middle().b, 80);
}

TEST_F(Drawing, ASlantedEdgeIsSmoothedWhileFlatColourStaysExact)
{
    // Counts the pixels whose channel is neither nearly empty nor nearly full, which are the
    // smoothed ones. The channel is a parameter because the window is judged by red and the model
    // on a clear background by alpha.
    const auto blended = [](const Picture& picture, std::uint8_t Pixel::*channel)
    {
        return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                             [&](const Pixel& pixel) { return pixel.*channel > 40 && pixel.*channel < 215; });
    };
    rig.Spawn(R"({"rotation": [0, 0, 30], "MeshRenderer": {"mesh": "Block", "castsShadow": false}})");
    EXPECT_EQ(Middle(), Red);
    const Picture window = renderer.CaptureWindow();
    // The block's four edges cross about 80 rows and columns: stairs would leave next to none between.
    EXPECT_GT(blended(window, &Pixel::r), 40);
    EXPECT_EQ(window.At(1, 1), Black);
    // The window has depth, and smooths only the edges it marked there first; a target without smooths every pixel.
    // The two may round apart by a shade.
    const Picture everywhere = renderer.Capture(*eye.Get<Camera>(), {64, 64});
    for (std::size_t i = 0; i < window.pixels.size(); ++i)
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b})
            ASSERT_NEAR(everywhere.pixels[i].*channel, window.pixels[i].*channel, 4) << i;

    // On a clear background the step to smooth is in alpha.
    Object& model = rig.Spawn(R"({"children": [{"rotation": [0, 0, 30], "MeshRenderer": {"mesh": "Block"}}]})");
    // Offstage, the model stays out of the world's picture and is drawn only into the target given
    // to DrawModel.
    renderer.stage.offstage.push_back(&model);
    RenderTarget target({64, 64});
    renderer.DrawModel(model, {}, target);
    const Picture alone = renderer.Capture(target);
    EXPECT_GT(blended(alone, &Pixel::a), 40);
    EXPECT_EQ(alone.At(32, 32), Red);
    EXPECT_EQ(alone.At(1, 1).a, 0);
}

TEST_F(Drawing, AWorldDrawnSmallerIsStretchedOverTheWholeWindowWithSmoothEdges)
{
    const auto count = [](const Picture& picture, auto isCounted)
    { return std::count_if(picture.pixels.begin(), picture.pixels.end(), isCounted); };
    const auto isRed = [](const Pixel& pixel) { return pixel.r > 128; };
    const auto isBetween = [](const Pixel& pixel) { return pixel.r > 40 && pixel.r < 215; };
    rig.Spawn(R"({"rotation": [0, 0, 30], "MeshRenderer": {"mesh": "Block", "castsShadow": false}})");
    EXPECT_EQ(Middle(), Red);
    const Picture whole = renderer.CaptureWindow();

    // A quarter of the window's 64 * 64 pixels, so the world is drawn at 32 by 32 and every pixel
    // has to cover four.
    renderer.resolution.settings.mostPixels = 32 * 32;
    EXPECT_EQ(Middle(), Red);
    const Picture stretched = renderer.CaptureWindow();
    EXPECT_EQ(stretched.At(1, 1), Black);
    EXPECT_EQ(stretched.At(62, 62), Black);
    // The block must keep its size on screen, give or take a fifth; the corners checked above show
    // that the picture reaches the window's far edge too.
    EXPECT_NEAR(count(stretched, isRed), count(whole, isRed), count(whole, isRed) / 5);
    EXPECT_GE(count(stretched, isBetween), count(whole, isBetween)) << "its edges are no sharper";
}

TEST_F(Drawing, AFaintEdgeLeftAsItIsAtFullSizeIsSmoothedLikeAStrongOneOnceItIsStretched)
{
    // The faint block differs from the background by less than a picture shown at its own size smooths. Counted are
    // the pixels of a shade between the block's and the background's.
    const auto between = [&](const char* color)
    {
        Object& block = rig.Spawn(fmt::format(
            R"({{"rotation": [0, 0, 30], "MeshRenderer": {{"mesh": {{"shape": "Box", "color": "{}", "glow": 1}},
                                                           "castsShadow": false}}}})",
            color));
        const int red = Middle().r;
        const Picture picture = renderer.CaptureWindow();
        block.Destroy();
        rig.Frames();
        // The limits scale with the block's own red, so that faint and strong blocks are counted
        // alike: 38 to 216 for a red of 255, and 3 to 22 for one of 26.
        return std::count_if(picture.pixels.begin(), picture.pixels.end(),
                             [&](const Pixel& pixel) { return pixel.r > red * 3 / 20 && pixel.r < red * 17 / 20; });
    };
    const auto faintWhole = between("#1a0000"), strongWhole = between("#ff0000");
    EXPECT_LT(faintWhole, strongWhole / 2);
    renderer.resolution.settings.mostPixels = 32 * 32;
    const auto faint = between("#1a0000"), strong = between("#ff0000");
    // Stretching alone blends the stairs' corners, about two thirds as many.
    EXPECT_GT(faint, strong * 4 / 5) << "strong " << strong;
}

TEST_F(Drawing, ACasterOutOfSightShadowsTheGround)
{
    // Looks straight down from y = 3 at the origin, where the ground's top lies at -0.5 + 0.5 = 0.
    eye.SetPose({0, 3, 0}, FromEuler({90, 0, 0}));
    rig.Spawn(
        R"({"position": [0, -0.5, 0], "MeshRenderer": {"mesh": {"shape": "Box", "size": [9, 1, 9], "color": "#c0c0c0"}}})");
    const int lit = Middle().r;
    // Seven units from the origin against the sun's direction, the block stands between the sun
    // and the spot in the middle of the picture.
    rig.Spawn(R"({"MeshRenderer": {"mesh": "Block"}})",
              {.position = renderer.environment.lighting.sunRotation * Vec3(0, 0, -7)});
    EXPECT_LT(Middle().r, lit - 40);
}

TEST_F(Drawing, AWornMeshFollowsItsBoneFromTheAuthoredPoseAndCanBeSwapped)
{
    Object& figure = rig.Spawn(R"({"children": [
        {"Skeleton": {}, "children": [{"name": "Arm", "position": [1, 0, 0]}]},
        {"SkinnedMeshRenderer": {"mesh": {"mesh": "Block", "position": [2, 0, 0], "bone": "Arm"}}}]})");
    EXPECT_EQ(Middle(), Black);
    // The block was authored at x = 2, one unit beyond the arm at x = 1. Half a turn about the arm
    // takes it to x = 0, in front of the eye. Had the mesh been placed relative to the bone
    // without regard to the authored pose, it would land at x = -1 and miss the middle.
    figure.Find("Arm")->SetLocalRotation(Yaw(180));
    EXPECT_EQ(Middle(), Red);
    figure.GetInChildren<SkinnedMeshRenderer>()->mesh = {};
    EXPECT_EQ(Middle(), Black);
}

TEST_F(Drawing, AnOffstageModelIsHiddenFromTheWorldAndFillsItsOwnPicture)
{
    Object& model = rig.Spawn(R"({"children": [{"MeshRenderer": {"mesh": "Block"}}]})");
    renderer.stage.offstage.push_back(&model);
    EXPECT_EQ(Middle(), Black);

    // Neither place nor scale may matter, as DrawModel frames the model itself. Both pictures are
    // 40 wide, and the taller one must still fit the model to its width, so the same columns are
    // checked in each.
    model.SetPosition({40, -300, 0});
    model.SetLocalScale(Vec3(7));
    for (const glm::ivec2 size : {glm::ivec2(40, 40), glm::ivec2(40, 90)})
    {
        RenderTarget target(size);
        renderer.DrawModel(model, {}, target);
        const Picture picture = renderer.Capture(target);
        EXPECT_EQ(picture.At(5, size.y / 2), Red);
        EXPECT_EQ(picture.At(0, size.y / 2).a, 0);
    }
}

TEST_F(Drawing, AnOverlayIsDrawnOnlyWhileItsCameraIsActive)
{
    Object& overlay = rig.Spawn(R"({"Camera": {"renderType": "Overlay"}})");
    renderer.MainCamera()->AddToStack(overlay.Require<Camera>());
    int drawn = 0;
    const Subscription counting = renderer.OverlayDrawn.Subscribe([&] { ++drawn; });
    rig.Frames();
    overlay.SetActive(false);
    rig.Frames();
    // One from the first frame; the second, with the overlay inactive, adds none.
    EXPECT_EQ(drawn, 1);
}

TEST_F(Drawing, EveryShippedShaderBuildsBatchByBatch)
{
    const ShaderCollection& collection =
        *rig.Get<Assets>().Load<ShaderCollection>("Initialization/Main Shaders Collection");
    // Ties the shipped collection to the Shader enum: a shader added to one and not the other
    // fails here.
    ASSERT_EQ(collection.shaders.size(), EnumNames(Shader()).size());
    // Builds all but one, so the collection is not ready yet; the next call has to carry on from
    // there and build the last.
    renderer.WarmUp(collection, collection.shaders.size() - 1);
    EXPECT_FALSE(renderer.IsWarmedUp(collection));
    renderer.WarmUp(collection, 1);
    EXPECT_TRUE(renderer.IsWarmedUp(collection));
}

} // namespace
