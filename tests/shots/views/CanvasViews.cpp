/*
 * Draws canvases from JSON written in place, without starting the game, to show the shared widgets
 * and sprites in use. Each test makes its own studio, spawns its strings and shoots the result,
 * most of the work being in the strings. These name templates, styles and sprites by path, so an
 * asset that is renamed must be renamed here too. Words such as $tint stand for a parameter or a
 * named value.
 */
#include "engine/Assets/Assets.h"
#include "engine/Canvas/Controls/SnapList.h"
#include "engine/Localization/Localization.h"
#include "engine/Scene/Object.h"
#include "tests/shots/Studio.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace
{

// A camera 3 up and 6 back, tilted by 8 degrees. It brings nothing to look at, so a test spawns
// its content beside it.
constexpr std::string_view Backdrop = R"({"position": [0, 3, -6], "rotation": [8, 0, 0], "Camera": {}})";

// One card of the shop, used as a template. A use gives only what differs from the defaults in
// `parameters`: kind picks the button's style, tint colours the card, and the tag stays inactive
// unless tagged is true. Both price and term are empty by default, so a card has to give one of
// them for its button to have a text: the advert card gives a term, the others a price.
constexpr std::string_view Card = R"({
  "parameters": {"tint": "$rare", "icon": "UI/Sprites/Gem", "amount": "", "kind": "currency", "price": "", "term": "", "tagged": false, "deal": ""},
  "style": "card", "Image": {"color": "$tint"},
  "children": [
    {"Mask": {"radius": 28, "inset": [6, 6, 6, 16]}, "children": [{"template": "UI/Widgets/Burst", "Rect": {"offset": [0, 24]}}]},
    {"Rect": {"size": 164, "offset": [0, 22]}, "Image": {"sprite": "$icon"}},
    {"style": "heading", "Rect": {"anchor": "stretch-top", "size": [0, 70], "margin": [20, 12]}, "Text": {"text": "$amount", "size": 52}},
    {"template": "UI/Widgets/Button", "style": "$kind", "with": {"text": "$price", "term": "$term"},
     "Rect": {"anchor": "stretch-bottom", "size": [0, 96], "margin": [20, 28]}},
    {"template": "UI/Widgets/Tag", "active": "$tagged", "with": {"text": "$deal"}}]})";

// A whole shop page, with nine cards in a scrolling grid. Between them they use four kinds of
// button: advert, money, disabled, and currency where no kind is given. The `upright` blocks hold
// what changes on an upright screen: the panel's margins go from [380, 160, 44, 44] to [32, 330,
// 32, 44], and the column of tabs becomes a row.
constexpr std::string_view Cards = R"({"Canvas": {}, "children": [
  {"style": "dim"},
  {"Rect": {"bleed": true}, "Image": {"sprite": "UI/Sprites/Stars", "tile": 220, "color": "#ffffff0d"}},
  {"style": "title", "Rect": {"anchor": "top-left", "size": [300, 110], "offset": [56, -22]}, "Text": {"text": "Shop", "align": "left"}},
  {"Rect": {"anchor": "top-right", "fit": "both", "offset": [-180, -32]}, "Layout": {"spacing": 20}, "children": [
    {"template": "UI/Widgets/Counter", "each": [{"with": {"text": "1240"}}, {"with": {"icon": "UI/Sprites/Gem", "text": "86"}}]}]},
  {"template": "UI/Widgets/CloseButton"},
  {"style": "panel", "Rect": {"margin": [380, 160, 44, 44], "upright": {"margin": [32, 330, 32, 44]}}, "children": [
    {"template": "UI/Widgets/ScrollList", "Rect": {"margin": [8, 8, 8, 20]}, "overrides": {"Content": {
      "Layout": {"kind": "grid", "cell": [290, 380], "widen": true, "spacing": 26, "padding": [30, 40]},
      "children": [{"template": "Card", "each": [
        {"with": {"tint": "$common", "icon": "UI/Sprites/Gift", "amount": "150", "kind": "advert", "term": "Common/Free"}},
        {"with": {"amount": "80", "kind": "money", "price": "$0.99"}},
        {"with": {"tint": "$epic", "amount": "500", "kind": "money", "price": "$3.99", "tagged": true, "deal": "+25%"}},
        {"with": {"tint": "$legendary", "icon": "UI/Sprites/Crown", "amount": "Crown", "kind": "money", "price": "$4.99", "tagged": true, "deal": "-40%"}},
        {"with": {"tint": "$common", "icon": "UI/Sprites/Coin", "amount": "1000", "price": "<sprite name=\"gems\">40"}},
        {"with": {"icon": "Scenery/Balloon", "amount": "Balloon", "price": "<sprite name=\"coins\">200"}},
        {"with": {"tint": "$epic", "icon": "UI/Sprites/Ticket", "amount": "5", "price": "<sprite name=\"gems\">60"}},
        {"with": {"icon": "UI/Sprites/Gift", "amount": "10", "kind": "disabled", "price": "02:14:09"}},
        {"with": {"icon": "UI/Sprites/NoAds", "amount": "No ads", "kind": "money", "price": "$2.99"}}]}]}}}]},
  {"Rect": {"anchor": "top-left", "fit": "both", "offset": [40, -200], "upright": {"anchor": "top", "offset": [0, -176]}},
   "Layout": {"kind": "column", "align": "left", "spacing": 22, "upright": {"kind": "row"}}, "children": [
    {"template": "UI/Widgets/Tab", "each": [
      {"with": {"text": "Featured"}, "children": [{"template": "UI/Widgets/Badge"}]},
      {"with": {"text": "Currency", "icon": "UI/Sprites/Gem"}, "style": "selected", "Rect": {"size": [366, 128], "upright": {"size": [330, 128]}}},
      {"with": {"text": "Tickets", "icon": "UI/Sprites/Ticket"}}]}]}]})";

// A pop-up with a character model on the left and a column of text, controls, buttons and a paged
// list on the right. Its body text mixes Spanish and Russian letters with a sprite, so that one
// picture shows them all in a wrapped line. The page dots refer to the list by the name Pages, so
// the two must change together.
constexpr std::string_view Popup = R"({"Canvas": {}, "children": [
  {"template": "UI/Widgets/Popup", "with": {"text": "Widgets", "size": [1500, 860]}, "overrides": {"Body": {"children": [
    {"style": "well", "Rect": {"anchor": "stretch-left", "size": [380, 0]}, "children": [
      {"template": "UI/Widgets/Burst", "Image": {"color": "#ffd83f"}},
      {"ModelView": {}, "children": [{"template": "Player/Character Model", "rotation": [0, 20, 0]}]}]},
    {"Rect": {"margin": [420, 0, 0, 0]}, "Layout": {"kind": "column", "spacing": 26}, "children": [
      {"style": "body", "Rect": {"anchor": "stretch-x", "fit": "height"},
       "Text": {"text": "Plain ink wraps between words: ¿qué tal, niño? Съешь ещё <sprite name=\"coins\">25 булок!"}},
      {"Rect": {"fit": "both"}, "Layout": {"spacing": 24}, "children": [
        {"Rect": {"size": 84}, "Image": {"sprite": "UI/Sprites/Music"}},
        {"template": "UI/Widgets/Slider", "with": {"value": 0.6}},
        {"template": "UI/Widgets/Toggle", "Toggle": {"on": true}},
        {"style": "old-price", "Rect": {"fit": "both"}, "Text": {"text": "$9.99"}}]},
      {"Rect": {"fit": "both"}, "Layout": {"spacing": 24}, "children": [
        {"template": "UI/Widgets/Button", "with": {"term": "Common/Continue"}},
        {"template": "UI/Widgets/IconTextButton", "style": "advert", "with": {"term": "Common/Claim"}},
        {"template": "UI/Widgets/IconButton", "style": "currency", "with": {"icon": "UI/Sprites/Question"}}]},
      {"Rect": {"size": [860, 250]}, "children": [
        {"name": "Pages", "template": "UI/Widgets/SnapList", "Rect": {"margin": [0, 0, 0, 40]}, "overrides": {"Content": {"children": [
          {"style": "card", "Rect": {"size": [340, 190]}, "each": [{"Image": {"color": "$common"}}, {}, {"Image": {"color": "$epic"}}, {}],
           "children": [{"Rect": {"size": 130}, "Image": {"sprite": "UI/Sprites/Star"}}]}]}}},
        {"template": "UI/Widgets/PageDots", "with": {"list": "Pages"}}]}]}]}}}]})";

// A screen canvas and world canvases in one scene. The bar's value of 0.375 is the 3 / 8 of its
// caption, which is plain text and must be kept in step by hand. The sign is 560 x 300 at 200
// units to the metre, so 2.8 x 1.5 metres. The two characters stand 14 apart in depth, which shows
// the same name near and far. The floor is 1 thick and centred at -0.5, which puts its top at 0,
// under their feet.
constexpr std::string_view Hud = R"({"children": [
  {"Canvas": {}, "children": [
    {"Rect": {"anchor": "top-left", "fit": "both", "offset": [40, -48]}, "Layout": {"kind": "column", "spacing": 34}, "children": [
      {"template": "UI/Widgets/MenuButton", "each": [
        {"style": "currency", "with": {"text": "Shop"}, "children": [{"template": "UI/Widgets/Badge", "with": {"text": "12"}}]},
        {"style": "tab", "with": {"text": "Skins", "icon": "UI/Sprites/Crown"}, "children": [{"template": "UI/Widgets/Badge"}]},
        {"with": {"text": "Daily", "icon": "UI/Sprites/Gift"}}]}]},
    {"template": "UI/Widgets/ProgressBar", "with": {"value": 0.375}, "Rect": {"anchor": "top", "offset": [0, -50]}, "children": [
      {"style": "caption", "Text": {"text": "3 / 8"}},
      {"Rect": {"anchor": "right", "size": 84, "offset": [52, 14]}, "Image": {"sprite": "UI/Sprites/Flag"}}]},
    {"template": "UI/Widgets/Counter", "with": {"text": "1240"}, "Rect": {"anchor": "top-right", "offset": [-180, -32]}},
    {"template": "UI/Widgets/IconButton", "Rect": {"anchor": "top-right", "offset": [-32, -24]}},
    {"Rect": {"anchor": "bottom-right", "size": [420, 104], "offset": [-40, 40]}, "Image": {"sprite": "UI/Sprites/FlagRussian", "slice": 30}},
    {"Rect": {"anchor": "bottom-left", "size": 120, "offset": [40, 40]}, "Image": {"sprite": "UI/Sprites/Star", "color": "#2b215280"},
     "children": [{"Image": {"sprite": "UI/Sprites/Star", "fill": 0.6}}]}]},
  {"template": "Player/Character Model", "each": [[0, 0, 0], [-4, 0, 14]], "children": [
    {"position": [0, 2.1, 0], "Canvas": {"mode": "world"}, "Rect": {"size": [300, 50]}, "style": "text", "Text": {"text": "Pip"}}]},
  {"position": [3.5, 1.6, 2], "rotation": [0, 30, 0], "Canvas": {"mode": "world", "unitsPerMetre": 200}, "Rect": {"size": [560, 300]}, "style": "panel",
   "children": [{"style": "body", "Rect": {"margin": 30}, "Text": {"text": "A sign in the world\n<sprite name=\"gems\">120", "size": 54}}]},
  {"MeshRenderer": {"mesh": {"shape": "Box", "size": [12, 1, 40], "round": 0.3, "position": [0, -0.5, 10], "color": "$green", "pattern": "Checks"}}}]})";

} // namespace

TEST(Canvas, Cards)
{
    // The name becomes the name of the shot, so each must differ. The last shape is the one taller
    // than wide, which the `upright` blocks of Cards are for.
    const std::pair<std::string_view, glm::ivec2> shapes[] = {{"wide", {1280, 720}},
                                                              {"4x3", {1024, 768}},
                                                              {"21x9", {1680, 720}},
                                                              {"4K", {3840, 2160}},
                                                              {"upright", {585, 1266}}};
    for (const auto& [name, size] : shapes)
    {
        // The size is fixed when a studio is made, so each shape gets a new one, and nothing
        // spawned for one shape is left in the next.
        Studio studio(size);
        // Must come before Cards is spawned, as its grid asks for a template named Card.
        studio.AddAsset("Card.json", Card);
        studio.Spawn(Backdrop);
        studio.Spawn(Cards);
        studio.Run(1);
        studio.Shoot(name);
    }
}

TEST(Canvas, Popup)
{
    Studio studio;
    // Set before the spawn, so that the buttons given by term come up in Russian from the start.
    // Texts written out in the string stay as they are.
    studio.Get<Localization>().SetLanguage("Russian");
    studio.Spawn(Backdrop);
    // The list is searched for below the pop-up's root, so Popup must keep a SnapList for this
    // line to work on. The second that follows gives the list time to reach its panel.
    studio.Spawn(Popup).GetInChildren<SnapList>()->GoToPanel(1);
    studio.Run(1);
    studio.Shoot();
}

TEST(Canvas, Hud)
{
    Studio studio;
    studio.Spawn(Backdrop);
    // This string has no canvas at its root: the screen canvas, the characters, the sign and the
    // floor are siblings, and share the camera of Backdrop.
    studio.Spawn(Hud);
    studio.Run(1);
    studio.Shoot();
}

// A sheet of the .svg sprites listed under UI/Sprites. It is built from the listing, so a new
// sprite joins the picture with no change here.
TEST(Canvas, Sprites)
{
    Studio studio;
    std::string cells;
    // In the format, doubled braces stand for single ones, and the first pair of single braces
    // takes the separator: nothing before the first cell, a comma before each later one. With no
    // sprites the list of children is empty and the JSON still holds.
    for (const std::string& path : studio.Get<Assets>().List("UI/Sprites", ".svg", true))
        cells += fmt::format(R"({}{{"Image": {{"sprite": "{}"}}}})", cells.empty() ? "" : ",", path);
    // The canvas paints its own background, and no camera is spawned. Nine cells fit in a row, as
    // 9 x 180 + 8 x 26 = 1828 is within 1860, while ten would need 2034. The height is given as 0
    // because it is fitted to the rows.
    studio.Spawn(R"({"Canvas": {}, "Image": {"box": {}, "color": "$rare"}, "children": [
      {"Rect": {"size": [1860, 0], "fit": "height", "shrink": 20}, "Layout": {"kind": "grid", "cell": 180, "spacing": 26}, "children": [)" +
                 cells + "]}]}");
    // Shot with no Run before it, as nothing in this sheet has to move into place.
    studio.Shoot();
}
