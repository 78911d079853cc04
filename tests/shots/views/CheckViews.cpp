/*
 * Tests the view checks on canvases that break the rules on purpose. Found runs CheckView with the
 * rules switched on and reduces each fault to a widget's name and a rule's name, and the tests
 * compare these with an exact list. A missed fault and a false alarm therefore both fail, so the
 * well-made widgets in the same canvases count as much as the faulty ones.
 */
#include "engine/Canvas/CanvasSystem.h"
#include "engine/Localization/Localization.h"
#include "tests/shots/Studio.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Testing;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace
{

/// Each widget whose name says what it does wrong, beside others that lie over one another as they are meant to.
constexpr std::string_view Faults = R"({"Canvas": {}, "children": [
  {"style": "panel", "Rect": {"anchor": "left", "size": [700, 600], "offset": [60, 0]}, "children": [
    {"style": "heading", "Rect": {"anchor": "top", "size": [600, 90], "offset": [0, -30]}, "Text": {"text": "Tidy"}},
    {"template": "UI/Widgets/MenuButton", "with": {"text": "Menú"}, "Rect": {"anchor": "left", "offset": [40, 40]},
     "children": [{"template": "UI/Widgets/Badge", "with": {"text": "12"}}]},
    {"template": "UI/Widgets/Button", "with": {"text": "First"}, "Rect": {"anchor": "bottom", "offset": [-100, 40]}},
    {"name": "Overlapping", "template": "UI/Widgets/Button", "with": {"text": "Second"}, "Rect": {"anchor": "bottom", "offset": [100, 40]}},
    {"name": "Leaving", "style": "body", "Rect": {"anchor": "right", "size": [300, 60], "offset": [200, 0]}, "Text": {"text": "Out of it"}},
    {"name": "Long", "style": "body", "Rect": {"anchor": "center", "size": [120, 50], "offset": [100, 60]}, "Text": {"text": "Far too long for it", "minSize": 40}}]},
  {"name": "Key", "style": "text", "Rect": {"anchor": "top", "size": [400, 60], "offset": [0, -40]}, "Text": {"text": "Common/Free"}},
  {"name": "English", "style": "text", "Rect": {"anchor": "top", "size": [400, 60], "offset": [0, -140]}, "Text": {"text": "Free"}},
  {"name": "Off", "style": "text", "Rect": {"anchor": "right", "size": [400, 60], "offset": [200, 0]}, "Text": {"text": "Off the screen"}},
  {"style": "text", "Rect": {"anchor": "bottom-right", "size": [700, 60], "offset": [-20, 100]}, "Text": {"text": "Under a panel and on beyond it"}},
  {"style": "text", "Rect": {"anchor": "bottom-right", "size": [400, 60], "offset": [-100, 300]}, "Text": {"text": "Bare"}}]})";

/// A canvas above: its panel lies over what it covers, and a text of its own beside it does not.
constexpr std::string_view Layer = R"({"Canvas": {"mode": "overlay", "sortOrder": 10}, "children": [
  {"style": "panel", "Rect": {"anchor": "bottom-right", "size": [500, 140], "offset": [-50, 60]}, "children": [
    {"name": "Covering", "style": "body", "Text": {"text": "On a panel"}}]},
  {"name": "Uncovered", "style": "text", "Rect": {"anchor": "bottom-right", "size": [400, 60], "offset": [-100, 300]}, "Text": {"text": "Bare too"}}]})";

/// The last name of each widget at fault, with the rule that it breaks.
std::set<std::pair<std::string, std::string_view>> Found(Studio& studio, const ViewSize& size)
{
    // Filled from EnumNames, so a rule added to that table is asked for here too. One left out of
    // it would have its faults dropped by CheckView.
    std::set<Rule> rules;
    for (const auto& [rule, name] : EnumNames(Rule{}))
        rules.insert(rule);
    std::set<std::pair<std::string, std::string_view>> found;
    // Keeps what follows the last slash: Panel/Long gives Long. Without a slash, rfind gives npos,
    // and adding 1 wraps it to 0, so the whole path is kept. As the result is a set, two faults
    // with the same name and rule count as one.
    for (const Fault& fault : CheckView(studio.Get<CanvasSystem>(), studio.Get<Localization>(), size, rules))
        found.emplace(fault.widget.substr(fault.widget.rfind('/') + 1), NameOf(fault.rule));
    return found;
}

TEST(Checks, FindEachFault)
{
    Studio studio;
    // The widget named English is at fault only in a language that has its own text for Free; in
    // English that check has nothing to compare.
    studio.Get<Localization>().SetLanguage("Spanish");
    studio.Spawn(Faults);
    // Lies over the first canvas by its sort order. Uncovered has the same anchor, size and offset
    // as the text Bare below it, so the two overlap, while Covering has a panel between it and
    // what it hides.
    studio.Spawn(Layer);
    studio.Run(1);
    // The empty size means 1280 x 720 and no density, so the phone rules stay out. No widget in
    // the two strings is named Label; that one comes from inside a template.
    EXPECT_THAT(Found(studio, {}),
                UnorderedElementsAre(Pair("Overlapping", "overlap"), Pair("Label", "overlap"),
                                     Pair("Leaving", "leaves"), Pair("Long", "fits"), Pair("Key", "terms"),
                                     Pair("English", "terms"), Pair("Off", "leaves"), Pair("Uncovered", "overlap")));
}

TEST(Checks, FindSmallThingsOnAPhone)
{
    // Given to both the studio and the check, so that sizes are laid out and judged by the same
    // density. The limits are then 12 x 3 = 36 pixels for text and 44 x 3 = 132 for a target.
    constexpr float Density = 3;
    const glm::ivec2 size{1170, 2532};
    Studio studio(size, true, Density);
    studio.Spawn(R"({"Canvas": {}, "children": [
      {"name": "Small", "style": "text", "Rect": {"anchor": "top", "size": [600, 60], "offset": [0, -100]}, "Text": {"text": "Small", "size": 20}},
      {"name": "Large", "style": "text", "Rect": {"anchor": "top", "size": [600, 160], "offset": [0, -300]}, "Text": {"text": "Large", "size": 140}},
      {"name": "Tiny", "template": "UI/Widgets/IconButton", "Rect": {"size": 60}},
      {"name": "Big", "template": "UI/Widgets/IconButton", "Rect": {"size": 400, "offset": [0, -500]}}]})");
    studio.Run(1);
    // Large and Big must bring no fault, so each limit is tried from both sides.
    EXPECT_THAT(Found(studio, {.pixels = size, .density = Density}),
                UnorderedElementsAre(Pair("Small", "phone-text"), Pair("Tiny", "phone-target")));
}

} // namespace
