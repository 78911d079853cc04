#pragma once

#include "engine/Core/EnumName.h"
#include "tests/shots/checks/CanvasSurvey.h"

#include <optional>
#include <set>

namespace Engine
{
class Localization;
}

namespace Testing
{

/// What a view's canvases are held to.
enum class Rule
{
    /// No two texts or buttons overlap, unless one is meant to lie over the other.
    Overlap,
    /// No text leaves its button, its panel or the screen.
    Leaves,
    /// No text is too long for its box, or cut off by a mask that it does not scroll under.
    Fits,
    /// No text shows a term, or English where the language has a text of its own.
    Terms,
    /// On a phone, no text is too small to read and no target too small to press.
    PhoneText,
    PhoneTarget
};

constexpr auto EnumNames(Rule)
{
    return std::to_array<Engine::EnumName<Rule>>({{Rule::Overlap, "overlap"},
                                                  {Rule::Leaves, "leaves"},
                                                  {Rule::Fits, "fits"},
                                                  {Rule::Terms, "terms"},
                                                  {Rule::PhoneText, "phone-text"},
                                                  {Rule::PhoneTarget, "phone-target"}});
}

struct Fault
{
    std::string widget;
    Rule rule;
    std::string detail;
};

/// The screen that the canvases are laid out on, and how densely its pixels are packed.
struct ViewSize
{
    Engine::Vec2 pixels{1280, 720};
    /// Pixels in a CSS pixel, on a phone; none elsewhere.
    std::optional<float> density;
};

/// The smallest a phone may show: CSS pixels of an em, and of a target's shorter side.
struct PhoneLeast
{
    float text = 12;
    float target = 44;
};

std::vector<Fault> CheckLayout(const std::vector<SurveyedWidget>& widgets, Engine::Vec2 screen);
std::vector<Fault> CheckTerms(const std::vector<SurveyedWidget>& widgets, const Engine::Localization& localization);
std::vector<Fault> CheckPhoneSizes(const std::vector<SurveyedWidget>& widgets, float density, PhoneLeast least = {});

/// Every rule of `rules` that applies to a view of that size.
std::vector<Fault> CheckView(Engine::CanvasSystem& canvases, const Engine::Localization& localization,
                             const ViewSize& size, const std::set<Rule>& rules);

} // namespace Testing
