/*
 * Draws real frames into a hidden window of 200 by 100 pixels and checks colours and draw calls.
 * Show spawns a canvas and calls Draw, which steps a frame and captures the window; At then reads
 * from that latest capture, so a change to the scene is seen only after another Draw. Further
 * tests drive an atlas directly with a function that counts its pictures, to check its limits on
 * room and on work per frame.
 */
#include "engine/Canvas/Drawing/CanvasAtlas.h"
#include "engine/Canvas/Graphics/Image.h"
#include "engine/Canvas/Graphics/Sprite.h"
#include "engine/Device/Picture.h"
#include "engine/Device/Window.h"
#include "engine/Render/Renderer.h"
#include "engine/Scene/Object.h"
#include "tests/support/Rig.h"

#include <algorithm>

using namespace Engine;
using namespace testing;

namespace
{

class CanvasDrawing : public Test
{
protected:
    /// Spawns the children on a black canvas where a unit is a pixel, and draws a frame.
    Object& Show(const std::string& children)
    {
        // The root's own black box fills the canvas and takes part in the draw calls the tests
        // count.
        Object& root = rig.Spawn(R"({"Canvas": {"referenceResolution": [200, 100]},
            "Image": {"box": {}, "color": "#000000"}, "children": [)" +
                                 children + "]}");
        Draw();
        return root;
    }

    void Draw()
    {
        rig.Frames();
        picture = rig.Get<Renderer>().CaptureWindow();
    }

    /// From the bottom left.
    std::array<int, 3> At(int x, int y) const
    {
        // The picture's rows run from the top, so y = 0 reads row 99 of 100.
        const Pixel& pixel = picture.At(x, picture.height - 1 - y);
        return {pixel.r, pixel.g, pixel.b};
    }

    // Declared before the rig, which keeps working with its address: it must be built first and
    // destroyed last.
    Window window{{.size = {200, 100}, .hidden = true}};
    Testing::Rig rig{[this](ApplicationSettings& settings) { settings.window = &window; }};
    Picture picture;
};

// Red above blue, so a sprite drawn upside down would show.
constexpr std::string_view RedOverBlue = R"(<svg width="8" height="8">
    <path d="M0 0h8v4H0z" fill="#f00"/><path d="M0 4h8v4H0z" fill="#00f"/></svg>)";

} // namespace

TEST_F(CanvasDrawing, BoxesShareOneDrawCallAndSpritesTextAndMasksAnother)
{
    rig.AddAsset("Halves.svg", RedOverBlue);
    // The sprite covers x 0 to 60 and y 20 to 80, the mask a circle of radius 20 around (100, 50),
    // and the text the right 60 pixels.
    Show(R"({"Rect": {"anchor": "left", "size": 60}, "Image": {"sprite": "Halves"}},
            {"Rect": {"size": 40}, "Mask": {"radius": 20}, "CanvasGroup": {"alpha": 0.5},
             "children": [{"Rect": {"size": 70}, "Image": {"box": {}, "color": "#00ff00"}}]},
            {"Rect": {"anchor": "right", "size": [60, 100]},
             "Text": {"text": "I", "size": 100, "outline": 0.1, "outlineColor": "#ff00ff"}})");

    EXPECT_EQ(rig.Get<Renderer>().DrawCalls(), 2);
    EXPECT_THAT(At(30, 70), ElementsAre(255, 0, 0));
    EXPECT_THAT(At(30, 30), ElementsAre(0, 0, 255));
    // Green at half alpha over black gives about 127.
    EXPECT_THAT(At(100, 50), ElementsAre(0, AllOf(Gt(124), Lt(131)), 0));
    // Inside the mask's square but 25 pixels from its centre, so the rounding must cut it away.
    EXPECT_THAT(At(118, 68), ElementsAre(0, 0, 0));
    // First the body of the letter, then the outline above it.
    EXPECT_THAT(At(169, 50), ElementsAre(255, 255, 255));
    EXPECT_THAT(At(169, 90), ElementsAre(255, 0, 255));
}

TEST_F(CanvasDrawing, AQuadStillCoversWhatCameBeforeItThoughBoxesAndPicturesAreDrawnApart)
{
    rig.AddAsset("Halves.svg", RedOverBlue);
    // The white box covers y 60 to 80 of the sprite, so (30, 70) must be white while (30, 55)
    // still shows the sprite's red half.
    Show(R"({"Rect": {"anchor": "left", "size": 60}, "Image": {"sprite": "Halves"}},
            {"Rect": {"anchor": "left", "size": [60, 20], "offset": [0, 20]}, "Image": {"box": {}, "color": "#ffffff"}},
            {"Rect": {"anchor": "right", "size": 20}, "Image": {"box": {}, "color": "#00ff00"}})");

    // The box far right goes with the background; the one over the sprite comes after it.
    EXPECT_EQ(rig.Get<Renderer>().DrawCalls(), 3);
    EXPECT_THAT(At(30, 70), ElementsAre(255, 255, 255));
    EXPECT_THAT(At(30, 55), ElementsAre(255, 0, 0));
    EXPECT_THAT(At(30, 30), ElementsAre(0, 0, 255));
    EXPECT_THAT(At(190, 50), ElementsAre(0, 255, 0));
}

TEST_F(CanvasDrawing, ALargeBoxShowsNoSeamWhereItsInsideMeetsItsBorder)
{
    // Half-transparent white gives gaps and overlaps away: a gap would show darker, an overlap
    // brighter. The turn by one degree keeps the edges between the parts from lining up with the
    // pixels.
    rig.Spawn(R"({"Canvas": {}, "Image": {"box": {}, "color": "#000000"}, "children": [
        {"Rect": {"size": [1700, 900]}, "rotation": [0, 0, 1], "Image": {"box": {"radius": 200}, "color": "#ffffff80"}}]})");
    Draw();
    for (int x = 32; x < 168; ++x)
        for (int y = 14; y < 86; ++y)
            ASSERT_EQ(At(x, y), At(100, 50)) << x << ", " << y;
    EXPECT_NEAR(At(100, 50)[0], 128, 2);
}

TEST_F(CanvasDrawing, MeshesShowAsIconsAndAsLiveModels)
{
    rig.AddAsset("Ball.json", R"({"shape": "Sphere", "color": "#ff0000"})");
    Object& root = Show(R"({"Rect": {"anchor": "left", "size": 100}, "Image": {"sprite": "Ball"}},
        {"Rect": {"anchor": "right", "size": 100}, "ModelView": {}, "children": [{"name": "Model", "MeshRenderer": {"mesh": "Ball"}}]})");
    // Wide bounds, because light shades the ball.
    const auto isRed = ElementsAre(Gt(120), Lt(90), Lt(90));
    EXPECT_THAT(At(50, 50), isRed);
    EXPECT_THAT(At(150, 50), isRed);
    // A corner of the model's view that the ball does not reach, so the view must leave the
    // background as it was.
    EXPECT_THAT(At(102, 2), ElementsAre(0, 0, 0));

    // The view is live, so a hidden model must be gone in the next frame, unlike an icon that is
    // drawn once.
    root.Find("Model")->SetActive(false);
    Draw();
    EXPECT_THAT(At(150, 50), ElementsAre(0, 0, 0));
}

TEST_F(CanvasDrawing, AScreenOfMeshIconsFillsInOverAFewFramesRatherThanHoldUpOne)
{
    std::string icons;
    // Five icons 40 pixels wide fill the 200 pixels, so their centres lie at 20, 60, 100, 140 and
    // 180, where they are sampled below. Each has its own asset and needs its own picture.
    for (int i = 0; i < 5; ++i)
    {
        rig.AddAsset(fmt::format("Ball {}.json", i), R"({"shape": "Sphere", "color": "#ff0000"})");
        icons += fmt::format(R"({}{{"Rect": {{"anchor": "left", "size": 40, "offset": [{}, 0]}},
                                 "Image": {{"sprite": "Ball {}"}}}})",
                             i == 0 ? "" : ",", 40 * i, i);
    }
    const auto shown = [&]
    {
        int count = 0;
        for (int i = 0; i < 5; ++i)
            count += At(40 * i + 20, 50)[0] > 120 ? 1 : 0;
        return count;
    };
    Show(icons);
    const Renderer& renderer = rig.Get<Renderer>();
    // The first frame must use its allowance in full and go no further.
    EXPECT_EQ(shown(), CanvasAtlas::MeshesEachFrame);
    EXPECT_TRUE(renderer.picturesBehind);
    // Two more frames must be enough for the rest.
    for (int frame = 0; frame < 2; ++frame)
        Draw();
    EXPECT_EQ(shown(), 5);
    EXPECT_FALSE(renderer.picturesBehind);
}

TEST_F(CanvasDrawing, ALineOfNewLettersFillsInOverAFewFramesRatherThanHoldUpOneAndShowsOnlyWhole)
{
    const std::string letters = "ABCDEFGHIJKLMNOP";
    // With all the letters inside one frame's allowance, the test would prove nothing.
    static_assert(CanvasAtlas::LettersEachFrame < 16);
    Show(R"({"Rect": {"size": [200, 100]}, "Text": {"text": ")" + letters + R"(", "size": 12}})");
    const Renderer& renderer = rig.Get<Renderer>();
    const auto isInked = [&]
    { return std::ranges::any_of(picture.pixels, [](const Pixel& pixel) { return pixel.r > 0; }); };
    // The value counts the pictures still waiting, and not merely whether there are any.
    EXPECT_EQ(renderer.picturesBehind, int(letters.size()) - CanvasAtlas::LettersEachFrame);
    int frames = 1;
    // The bound keeps a renderer that never catches up from hanging the test.
    for (; renderer.picturesBehind && frames < 5; ++frames)
    {
        // While any letter is missing the whole line stays hidden, so no half-filled word appears.
        EXPECT_FALSE(isInked()) << "frame " << frames;
        Draw();
    }
    // Division rounded up: at 6 letters a frame, 16 letters would take (16 + 5) / 6 = 3 frames.
    EXPECT_EQ(frames, (int(letters.size()) + CanvasAtlas::LettersEachFrame - 1) / CanvasAtlas::LettersEachFrame);
    EXPECT_TRUE(isInked());
}

TEST_F(CanvasDrawing, SpritesKeepShowingAfterMoreHaveComeAndGoneThanTheAtlasHolds)
{
    for (int i = 0; i < 6; ++i)
    {
        rig.AddAsset(fmt::format("Halves {}.svg", i), RedOverBlue);
        // The frame is captured before the object is destroyed, so the pixel below still shows
        // this sprite. Its picture is no longer needed afterwards, and its room must be won back
        // for later ones.
        Show(fmt::format(R"({{"Rect": {{"size": 800}}, "Image": {{"sprite": "Halves {}"}}}})", i)).DestroyNow();
        EXPECT_THAT(At(100, 90), ElementsAre(255, 0, 0)) << i;
    }
}

/// An atlas that draws blank pictures, and counts them.
CanvasAtlas CountingAtlas(int& drawn)
{
    // The count is held by reference and must outlive the atlas.
    return CanvasAtlas(
        [&drawn](const Sprite&, int pixels)
        {
            ++drawn;
            return Picture(pixels, pixels);
        });
}

TEST_F(CanvasDrawing, TheAtlasDrawsNothingNewOnceFullAndASoftPictureNoLargerThanItNeeds)
{
    int drawn = 0;
    CanvasAtlas atlas = CountingAtlas(drawn);
    // The sprites have equal contents, yet the counts below show that each is drawn for itself.
    const std::array<Sprite, 6> sprites{};
    for (const Sprite& sprite : sprites)
    {
        // A new frame for each sprite renews the allowance, so that only the room in the texture
        // sets the limit.
        atlas.NextFrame();
        atlas.Find(sprite, 1000);
    }
    // Four of the largest fill the first texture; the fifth finds no room, and the sixth is not drawn at all.
    EXPECT_TRUE(atlas.IsFull());
    EXPECT_EQ(drawn, 5);
    // A size of zero means that there is no picture to show.
    EXPECT_EQ(atlas.Find(sprites[5], 1000).Size(), Vec2(0));

    atlas.Clear();
    // Clearing makes room again. The picture comes out larger than the 1000 pixels asked for.
    EXPECT_GT(atlas.Find(sprites[5], 1000).Size().x, 1000);
    EXPECT_FALSE(atlas.IsFull());

    // A soft picture is drawn no larger than it needs, however large it is shown.
    const Sprite glow{.largest = 200};
    atlas.NextFrame();
    EXPECT_EQ(atlas.Find(glow, 1000).Size(), Vec2(200));
}

TEST_F(CanvasDrawing, LargePicturesFillInOverAFewFramesThoughEachFrameDrawsOneOfThem)
{
    int drawn = 0;
    CanvasAtlas atlas = CountingAtlas(drawn);
    const std::array<Sprite, 5> sprites{};
    const auto findAll = [&]
    {
        atlas.NextFrame();
        for (const Sprite& sprite : sprites)
            atlas.Find(sprite, 250);
    };
    // A picture asked for at 250 pixels is counted as 256 by 256.
    constexpr int EachFrame = CanvasAtlas::PixelsEachFrame / (256 * 256);
    // The allowance must hold more than one picture but fewer than all five, or the filling would
    // not be spread as tested.
    static_assert(EachFrame > 1 && EachFrame < 5);
    findAll();
    EXPECT_EQ(drawn, EachFrame);
    EXPECT_TRUE(atlas.IsBehind());
    int frames = 1;
    for (; atlas.IsBehind() && frames < 5; ++frames)
        findAll();
    EXPECT_EQ(drawn, 5);
    // Rounded up again: at 2 pictures a frame, 5 would take 3 frames.
    EXPECT_EQ(frames, (5 + EachFrame - 1) / EachFrame);

    const Sprite huge;
    atlas.Clear();
    // Twice the square root of the allowance on each side makes four times its area. Such a
    // picture must still be drawn when it is the first of its frame, or it would never appear.
    EXPECT_GT(atlas.Find(huge, 2 * std::sqrt(float(CanvasAtlas::PixelsEachFrame))).Size().x, 1000);
}

TEST_F(CanvasDrawing, TheWorldIsNotDrawnWhileAnOpaqueScreenCoversAllOfIt)
{
    // With a glow of 1 the block shows its plain red, whatever the light.
    rig.AddAsset("Block.json", R"({"shape": "Box", "color": "#ff0000", "glow": 1})");
    rig.Spawn(R"({"position": [0, 0, -5], "Camera": {"background": "#000000"}})");
    rig.Spawn(R"({"MeshRenderer": {"mesh": "Block", "castsShadow": false}})");
    Renderer& renderer = rig.Get<Renderer>();
    // Both arguments are pieces of JSON. The second one has to close the Image object itself,
    // which lets a case add keys inside it or another component after it.
    const auto showBackdrop = [&](const std::string& rect, const std::string& keys)
    {
        Object& canvas = rig.Spawn(R"({"Canvas": {"referenceResolution": [200, 100]}, "children": [
            {"Rect": )" + rect + R"(, "Image": {"box": {"face": "#0000ff"}, "opaque": true)" +
                                   keys + "}]}");
        Draw();
        return &canvas;
    };

    // Half of it hidden, faded, seen through or turned, the world still shows and is drawn.
    const std::pair<std::string, std::string> showingTheWorld[] = {
        {R"({"anchor": [0, 0, 0.5, 1]})", "}"},
        {R"({"bleed": true})", R"(}, "CanvasGroup": {"alpha": 0.8})"},
        {R"({"bleed": true})", R"(, "color": "#ffffffcc"})"},
        {R"({"bleed": true}, "rotation": [0, 0, 1])", "}"}};
    for (const auto& [rect, keys] : showingTheWorld)
    {
        // Hides the canvas once it has been drawn, so that the next case is not covered by it. No
        // frame runs in between, so the count still belongs to this case.
        showBackdrop(rect, keys)->SetActive(false);
        EXPECT_GT(renderer.DrawCalls(), 1) << rect << keys;
    }

    Object* backdrop = showBackdrop(R"({"bleed": true})", "}");
    // The canvas alone: one more call would mean that the world was drawn behind it.
    EXPECT_EQ(renderer.DrawCalls(), 1);
    EXPECT_THAT(At(100, 50), ElementsAre(0, 0, 255));
    // The frame in which the screen goes shows the world again.
    backdrop->SetActive(false);
    Draw();
    EXPECT_THAT(At(100, 50), ElementsAre(255, 0, 0));
}

TEST_F(CanvasDrawing, UnderAScreenThatDimsAllOfItTheWorldStandsStillUntilTheScreenGoes)
{
    rig.AddAsset("Block.json", R"({"shape": "Box", "color": "#ff0000", "glow": 1})");
    rig.Spawn(R"({"position": [0, 0, -5], "Camera": {"background": "#000000"}})");
    Object& block = rig.Spawn(R"({"MeshRenderer": {"mesh": "Block", "castsShadow": false}})");
    Renderer& renderer = rig.Get<Renderer>();
    Draw();
    // What the world costs by itself. The first dimmed frame adds the canvas to that, so it must
    // need more.
    const int worldCalls = renderer.DrawCalls();

    // A tenth of the world shows through: the first frame draws it, and the next ones show that picture again.
    Object& backdrop = rig.Spawn(R"({"Canvas": {"referenceResolution": [200, 100]}, "children": [
        {"Rect": {"bleed": true}, "Image": {"box": {"face": "#0000ff"}, "opaque": true, "color": "#ffffffe6"}}]})");
    Draw();
    EXPECT_GT(renderer.DrawCalls(), worldCalls);
    const auto dimmed = At(100, 50);
    // The alpha e6 is 230 of 255, which lets about a tenth of the red through, some 25.
    EXPECT_GT(dimmed[0], 15);
    // Moves the block out of sight; pixels and draw calls must show that the kept picture is used.
    block.SetPosition({10, 0, 0});
    Draw();
    EXPECT_LE(renderer.DrawCalls(), 1);
    EXPECT_EQ(At(100, 50), dimmed);

    // Shown through any more, the world is drawn as it now is, and so it is in the frame in which the screen goes.
    backdrop.GetInChildren<Image>()->SetAlpha(0.8f);
    Draw();
    EXPECT_LT(At(100, 50)[0], 5);
    // Puts the block back before dimming again, so the new still has to show it. Showing red after
    // the block has left once more proves that the picture was taken anew and then kept.
    block.SetPosition({});
    backdrop.GetInChildren<Image>()->SetAlpha(0.9f);
    Draw();
    block.SetPosition({10, 0, 0});
    Draw();
    EXPECT_GT(At(100, 50)[0], 15);
    backdrop.SetActive(false);
    Draw();
    EXPECT_THAT(At(100, 50), ElementsAre(0, 0, 0));
}

TEST_F(CanvasDrawing, ASignInTheWorldFadesAwayWhereItWouldShowBehindAScreensColumn)
{
    rig.Spawn(R"({"position": [0, 0, -5], "Camera": {"background": "#000000"}})");
    rig.Spawn(R"({"Canvas": {"mode": "world"}, "Rect": {"size": [200, 200]},
                  "Image": {"box": {"face": "#ff0000"}}})");
    // The sign covers the middle sixth of the screen's width, and shows as red as it is unhidden.
    const std::tuple<std::string, int, int> columnsAndTheSignsRed[] = {{R"("anchor": [0, 0, 0.2, 1])", 255, 255},
                                                                       {R"("anchor": [0, 0, 0.43, 1])", 60, 220},
                                                                       {R"("anchor": [0, 0, 0.5, 1])", 0, 0},
                                                                       {R"("anchor": [0.4, 0.4, 0.6, 0.6])", 0, 0}};
    for (const auto& [anchor, least, most] : columnsAndTheSignsRed)
    {
        // The column has no image, so it covers nothing: a loss of red comes from the sign's own
        // fading.
        Object& hud = rig.Spawn(R"({"Canvas": {"referenceResolution": [200, 100]}, "children": [
            {"Rect": {)" + anchor +
                                R"(, "hidesWorldCanvases": true}}]})");
        Draw();
        // Read right of the centre, beyond the end of the widest column, so the sign must fade as
        // a whole and not only where the column lies.
        EXPECT_THAT(At(108, 50)[0], AllOf(Ge(least), Le(most))) << anchor;
        hud.SetActive(false);
    }
    // With no column left, the sign must come back at full strength.
    Draw();
    EXPECT_THAT(At(100, 50), ElementsAre(255, 0, 0));
}
