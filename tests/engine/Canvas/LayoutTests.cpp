/*
 * Builds canvases from JSON, then checks where their rectangles and letters land. Most tests call
 * Show to spawn a canvas, give the screen a size or change an object, and compare Bounds with
 * whole pixels counted from the lower left corner. No test here runs a frame between a change and
 * the reading, so layout and text must be up to date by the time they are asked for. The text
 * tests go through Arranged, whose symbols carry the position, advance and sprite of what was laid
 * out. The last test needs no layout and asks a world canvas for its visibility at given
 * distances.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Core/Fields.h"
#include "engine/Scene/Object.h"
#include "tests/engine/Canvas/CanvasFixture.h"

using namespace Engine;
using namespace testing;

using CanvasLayout = Testing::CanvasFixture;

TEST_F(CanvasLayout, RectanglesLieWhereTheirAnchorsSay)
{
    // Bounds are left, bottom, right, top. Margins run left, top, right, bottom: [10, 0, 30, 5]
    // leaves 10 at the left, 1920 - 30 = 1890 at the right and 5 below. A shrink of 60 keeps 60
    // clear on both sides, so 3600 units are scaled by 1800 / 3600 and the height halves too, from
    // 200 to 100. The quarter turn swaps width and height about a centre moved to 970. A pivot
    // does not move the rectangle: it stays centred at 910, 490 and doubles away from that corner.
    const std::pair<std::string, std::array<long, 4>> cases[] = {
        {R"("Rect": {})", {0, 0, 1920, 1080}},
        {R"("Rect": {"size": [200, 100]})", {860, 490, 1060, 590}},
        {R"("Rect": {"anchor": "top-right", "size": 100, "offset": [-20, -10]})", {1800, 970, 1900, 1070}},
        {R"("Rect": {"anchor": "stretch-bottom", "size": [0, 80], "margin": [10, 0, 30, 5]})", {10, 5, 1890, 85}},
        {R"("Rect": {"anchor": [0.5, 0, 1, 0.5]})", {960, 0, 1920, 540}},
        {R"("Rect": {"size": [3600, 200], "shrink": 60})", {60, 490, 1860, 590}},
        {R"("Rect": {"size": [200, 100]}, "rotation": [0, 0, 90], "position": [10, 0, 0])", {920, 440, 1020, 640}},
        {R"("Rect": {"size": 100, "pivot": [0, 0]}, "scale": 2)", {910, 490, 1110, 690}},
    };
    for (const auto& [keys, bounds] : cases)
    {
        // Show spawns another canvas and points root at it, so "A" is looked up in the newest one.
        Show(R"({"name": "A", )" + keys + "}");
        EXPECT_EQ(Bounds("A"), bounds) << keys;
    }
}

TEST_F(CanvasLayout, FollowsTheScreensShapeAndKeepsClearOfNotches)
{
    Show(R"({"name": "Dim", "Rect": {"bleed": true}},
            {"name": "A", "Rect": {"anchor": "top-left", "size": 100, "upright": {"anchor": "bottom"}}})");

    // The smaller ratio sets the scale: 960 / 1920 = 0.5 against 720 / 1080 = 0.67, so 100 units
    // take 50 pixels.
    canvases.SetScreen({.size = {960, 720}});
    EXPECT_THAT(Bounds("A"), ElementsAre(0, 670, 50, 720));

    // On a screen taller than wide the reference turns too: 540 / 1080 = 0.5 is the smaller ratio.
    // The upright variant replaces the anchor and keeps the size, so 50 pixels are centred on 270.
    canvases.SetScreen({.size = {540, 1200}});
    EXPECT_THAT(Bounds("A"), ElementsAre(245, 0, 295, 50));

    // The scale stays 1, since the height is the tighter fit. A starts at the safe area's edge,
    // 120, while the bleeding Dim still covers the whole screen.
    canvases.SetScreen({.size = {2400, 1080}, .safeArea = {{120, 0}, {2400, 1080}}});
    EXPECT_THAT(Bounds("A"), ElementsAre(120, 980, 220, 1080));
    EXPECT_THAT(Bounds("Dim"), ElementsAre(0, 0, 2400, 1080));
}

TEST_F(CanvasLayout, AScreenSmallToTheEyeShowsLessOfTheCanvasRatherThanUnitsTooSmallToRead)
{
    rig.AddAsset("Settings/Canvas.json", R"({"font": "Fonts/Manrope-ExtraBold", "leastPointsPerUnit": 0.5})");
    Show(R"({"name": "A", "Rect": {"anchor": "top-left", "size": 100}})");

    canvases.SetScreen({.size = {1920, 1080}});
    EXPECT_THAT(Bounds("A"), ElementsAre(0, 980, 100, 1080));
    // A phone held across: 844 x 390 points at three pixels each.
    canvases.SetScreen({.size = {2532, 1170}, .density = 3});
    // Fitting the whole canvas would give 1170 / 1080 = 1.08 pixels a unit, or 0.36 points at
    // density 3. That is below the least of 0.5, so the scale rises to 0.5 * 3 = 1.5 and 100 units
    // take 150 pixels.
    EXPECT_THAT(Bounds("A"), ElementsAre(0, 1020, 150, 1170));
    // Here the fit gives 2 pixels a unit, which is 1 point at density 2 and above the least, so
    // the setting changes nothing.
    canvases.SetScreen({.size = {3840, 2160}, .density = 2});
    EXPECT_THAT(Bounds("A"), ElementsAre(0, 1960, 200, 2160)) << "a large screen still shows the whole canvas";
}

TEST_F(CanvasLayout, AScreenAcrossThatShowsLessThanTheReferenceHeightTakesTheShortVariants)
{
    rig.AddAsset("Settings/Canvas.json", R"({"font": "Fonts/Manrope-ExtraBold", "leastPointsPerUnit": 0.5})");
    Show(R"({"name": "Row", "Rect": {"anchor": "top-left", "size": [200, 100], "fit": "width",
                                      "short": {"offset": [0, -20]}, "upright": {"anchor": "bottom-left"}},
             "Layout": {"spacing": 20, "short": {"spacing": 0}},
             "children": [{"Rect": {"size": 150}}, {"Rect": {"size": 150}}]})");

    canvases.SetScreen({.size = {1920, 1080}});
    // The width is fitted to the children: 150 + 20 + 150 = 320, in place of the 200 given.
    EXPECT_THAT(Bounds("Row"), ElementsAre(0, 980, 320, 1080));
    canvases.SetScreen({.size = {1440, 1080}});
    EXPECT_THAT(Bounds("Row"), ElementsAre(0, 1005, 240, 1080)) << "a narrower screen shows more height";
    // A phone held across, 844 x 390 points at three pixels each, is 780 units high; upright it is 780 wide.
    canvases.SetScreen({.size = {2532, 1170}, .density = 3});
    // At 1.5 pixels a unit the closed-up row takes 300 * 1.5 = 450, and the offset of -20 lowers
    // its top by 30, from 1170 to 1140.
    EXPECT_THAT(Bounds("Row"), ElementsAre(0, 990, 450, 1140)) << "the short offset and spacing";
    canvases.SetScreen({.size = {1170, 2532}, .density = 3});
    EXPECT_THAT(Bounds("Row"), ElementsAre(0, 0, 480, 150)) << "upright, the short variants do not apply";
    // The fit of 400 / 1080 = 0.37 is raised to 0.5, which leaves 400 / 0.5 = 800 units of height,
    // under the reference 1080. The row is then 300 * 0.5 = 150 wide and its top 10 pixels down.
    canvases.SetScreen({.size = {1280, 400}});
    EXPECT_THAT(Bounds("Row"), ElementsAre(0, 340, 150, 390)) << "nor is it only a phone that is short";
}

TEST_F(CanvasLayout, ARowSharesItsRoomAndClosesUpWhenAChildGoes)
{
    Show(
        R"({"Rect": {"anchor": "bottom-left", "size": [500, 100]}, "Layout": {"spacing": 10, "padding": 20}, "children": [
        {"name": "A", "Rect": {"size": 40}}, {"name": "Free", "Rect": {"free": true}},
        {"name": "Rest", "Rect": {}}, {"name": "B", "Rect": {"size": 60}}]})");
    EXPECT_THAT(Bounds("A"), ElementsAre(20, 30, 60, 70));
    // Rest has no size and takes what is left: 500 less 40 of padding, 40 for A, 60 for B and two
    // gaps of 10 is 340. The free child takes no room or gap and spans the whole row, padding
    // included.
    EXPECT_THAT(Bounds("Rest"), ElementsAre(70, 20, 410, 80));
    EXPECT_THAT(Bounds("Free"), ElementsAre(0, 0, 500, 100));

    // An inactive child gives up its gap along with its width, so Rest grows by 40 + 10 to 390.
    Named("A").SetActive(false);
    EXPECT_THAT(Bounds("Rest"), ElementsAre(20, 20, 410, 80));
    Named("B").SetSiblingIndex(0);
    EXPECT_THAT(Bounds("Rest"), ElementsAre(90, 20, 480, 80));
    Named("Rest").DestroyNow();
    // With nobody left to take the spare room, B sits in the middle of the padded 460: 20 + (460 -
    // 60) / 2 = 220.
    EXPECT_THAT(Bounds("B"), ElementsAre(220, 20, 280, 80));
}

TEST_F(CanvasLayout, AGridHasAsManyColumnsAsFitAndGrowsDownwards)
{
    Show(R"({"name": "Grid", "Rect": {"anchor": "top-left", "size": [350, 0], "fit": "height"},
             "Layout": {"kind": "grid", "cell": [100, 50], "spacing": 10, "align": "top-left"},
             "children": [{"name": "Cell", "Rect": {}, "repeat": {"count": 7}}]})");
    // Three cells and two gaps take 320 of the 350, and a fourth would need 430. Seven cells make
    // three rows, 3 * 50 + 2 * 10 = 170 high. Cell 6 ends the second row.
    EXPECT_THAT(Bounds("Grid"), ElementsAre(0, 910, 350, 1080));
    EXPECT_THAT(Bounds("Cell 6"), ElementsAre(220, 970, 320, 1020));

    Show(R"({"Rect": {"anchor": "top-left", "size": 350}, "Layout": {"kind": "grid", "spacing": 10, "widen": true},
             "children": [{"name": "Cell", "Rect": {}, "repeat": {"count": 3}}]})");
    // Widened cells share the whole width: (350 - 2 * 10) / 3 = 110, so the third runs from 240 to
    // 350. The height is left open.
    EXPECT_THAT(Bounds("Cell 3"), ElementsAre(240, _, 350, _));
}

TEST_F(CanvasLayout, ALabelPushesItsIconAsideAndThenShrinks)
{
    Show(R"({"name": "Button", "Rect": {"size": [360, 112]}, "Layout": {"padding": 20}, "children": [
        {"name": "Icon", "Rect": {"size": 72}}, {"name": "Label", "Rect": {"fit": "both"}, "Text": {"text": "Go"}}]})");
    Text& label = Get<Text>("Label");
    const float fullSize = label.Arranged().FittedSize();
    const long iconAtFirst = Bounds("Icon")[0];

    // The longer text first uses up the spare room at the sides, moving the icon left, and gives
    // up size once the button is full.
    label.SetText("Продолжить игру");
    EXPECT_LT(Bounds("Icon")[0], iconAtFirst);
    EXPECT_GT(Bounds("Icon")[0], Bounds("Button")[0]);
    EXPECT_LT(Bounds("Label")[2], Bounds("Button")[2]);
    EXPECT_LT(label.Arranged().FittedSize(), fullSize);
    EXPECT_FALSE(label.Arranged().Overflows());

    // Shrinking has a limit: sixty wide letters are reported as overflowing rather than made ever
    // smaller.
    label.SetText(std::string(60, 'W'));
    EXPECT_TRUE(label.Arranged().Overflows());
}

TEST_F(CanvasLayout, TextWrapsBetweenWordsAndMakesItsRectangleTaller)
{
    Show(R"({"name": "A", "Rect": {"size": [300, 0], "fit": "height"},
             "Text": {"size": 50, "wrap": true, "align": "left", "text": "jump jump jump jump jump\nrun"}})");
    const TextLayout& layout = Get<Text>("A").Arranged();
    // Two words fit on a line, so five make three lines, and the line break adds the fourth. The
    // rectangle's height follows, so the size stays 50.
    EXPECT_EQ(layout.LineCount(), 4);
    EXPECT_EQ(layout.FittedSize(), 50);
    EXPECT_FLOAT_EQ(Get<Rect>("A").Size().y, 4 * 50 * TextLayout::LineHeight);
    // Spaces count as symbols: index 10 is the "j" of the third word, which opens the second line,
    // and 8 is the "p" that ends the second word. Lower lines have smaller y.
    EXPECT_EQ(layout.Symbols()[10].position.x, 0);
    EXPECT_LT(layout.Symbols()[10].position.y, layout.Symbols()[8].position.y);
}

TEST_F(CanvasLayout, TextReadsSpriteTagsAndSurvivesBrokenOnes)
{
    Show(R"({"name": "A", "Text": {}})");
    const auto lettersOf = [&](std::string_view source)
    {
        Get<Text>("A").SetText(source);
        std::u32string letters;
        for (const auto& symbol : Get<Text>("A").Arranged().Symbols())
            letters += symbol.sprite >= 0 ? U'@' : symbol.letter;
        return letters;
    };
    EXPECT_EQ(lettersOf("<sprite name=\"coins\">25 ñЖ€"), U"@25 ñЖ€");
    // A tag that is never closed is kept as plain letters.
    EXPECT_EQ(lettersOf("<sprite name=\"co"), U"<sprite name=\"co");
    // A stray continuation byte, a lead byte without its follower and a sequence cut off by the
    // end give one "?" apiece, and the "z" after a broken byte is not swallowed.
    EXPECT_EQ(lettersOf("\x80z\xd0z\xe2\x82"), U"?z?z?");
    // An unknown sprite keeps its place in the line and is reported as an error. It is the sole
    // error of the test, so the broken bytes and the unclosed tag report none.
    EXPECT_EQ(lettersOf("<sprite name=\"beans\">"), U"@");
    EXPECT_THAT(rig.TakeErrors(), ElementsAre(HasSubstr("beans")));
}

TEST_F(CanvasLayout, KerningClosesUpPairsAndThePlacedLettersAgreeWithTheMeasure)
{
    Show(R"({"name": "A", "Rect": {"size": [2000, 100]}, "Text": {"size": 100, "align": "left"}})");
    Text& text = Get<Text>("A");
    const auto widthOf = [&](std::string_view source)
    {
        // Advances are in ems, hence the factor of 100, the text size. This holds while the text
        // is not shrunk, which the 2000 wide rectangle allows for.
        text.SetText(source);
        return text.Arranged().Symbols().back().position.x + text.Arranged().Symbols().back().advance * 100;
    };
    // Letters of other scripts go through the same pair measure.
    for (const std::string_view pair : {"AV", "To", "Wa", "LT", "P.", "ГА"})
    {
        // Halving by bytes works because both letters of a pair take equally many: one each in
        // "AV", two each in "ГА".
        const std::string left(pair.substr(0, pair.size() / 2));
        const std::string right(pair.substr(pair.size() / 2));
        const float apart = widthOf(left) + widthOf(right);
        EXPECT_LT(widthOf(pair), apart - 1) << pair;
        // The line above left the pair as the text, so WantedSize measures it whichever argument
        // is evaluated first.
        EXPECT_NEAR(text.WantedSize(INFINITY).x, widthOf(pair), 0.01f) << pair;
    }
    // Pairs of upright stems are not kerned, nor letters across a space.
    EXPECT_NEAR(widthOf("HH"), 2 * widthOf("H"), 0.2f);
    EXPECT_NEAR(widthOf("A V"), widthOf("A") + widthOf(" ") + widthOf("V"), 0.2f);
}

TEST_F(CanvasLayout, AWorldCanvasHidesNearTheEyeAndFadesInBeyondItsNearRange)
{
    const Canvas& plate = rig.Spawn(R"({"Canvas": {"mode": "world", "nearRange": 5, "range": 40}})").Require<Canvas>();
    // Visibility rises from 0 to 1 between 5 and 6, and falls again between 32 and 40, passing a
    // half at 36.
    const std::pair<float, float> distancesAndVisibilities[] = {{0, 0},  {4.9f, 0}, {5, 0},     {5.5f, 0.5f}, {6, 1},
                                                                {20, 1}, {32, 1},   {36, 0.5f}, {40, 0},      {90, 0}};
    for (const auto& [distance, visibility] : distancesAndVisibilities)
        EXPECT_NEAR(plate.Visibility(distance), visibility, 1e-4f) << distance;

    const Canvas& anywhere = rig.Spawn(R"({"Canvas": {"mode": "world", "range": 40}})").Require<Canvas>();
    EXPECT_EQ(anywhere.Visibility(0), 1);

    // A near range of 30 within a range of 40 is refused while the canvas is being spawned, by an
    // error that names the key.
    EXPECT_THAT([&] { rig.Spawn(R"({"Canvas": {"mode": "world", "nearRange": 30, "range": 40}})"); },
                ThrowsMessage<ContentError>(HasSubstr("nearRange")));
}
