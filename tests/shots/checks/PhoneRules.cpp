/*
 * Holds the shown, on-screen widgets of a survey to least sizes in CSS pixels, dividing pixel
 * sizes by the density first. One widget can bring two faults, one for its text and one for its
 * press target.
 */
#include "engine/Canvas/Graphics/Text.h"
#include "tests/shots/checks/ViewChecks.h"

#include <fmt/format.h>

namespace Testing
{
using namespace Engine;

std::vector<Fault> CheckPhoneSizes(const std::vector<SurveyedWidget>& widgets, float density, PhoneLeast least)
{
    std::vector<Fault> faults;
    for (const SurveyedWidget& widget : widgets)
    {
        if (widget.inWorld || !widget.IsShown())
            continue;
        // At a density of 3 and a scale of 1, a fitted size of 30 is 10 CSS pixels, under the
        // default 12.
        if (widget.text)
            if (const float em = widget.text->Arranged().FittedSize() * widget.scale / density; em < least.text)
                faults.push_back({widget.path, Rule::PhoneText,
                                  fmt::format("text of {:.1f} CSS px is smaller than {}", em, least.text)});
        // The shorter side decides: 300 x 120 pixels at a density of 3 is 100 x 40, which fails
        // the default 44.
        if (widget.reachable)
            if (const Vec2 size = widget.bounds.Size() / density; std::min(size.x, size.y) < least.target)
                faults.push_back({widget.path, Rule::PhoneTarget,
                                  fmt::format("target of {:.0f} x {:.0f} CSS px is narrower than {}", size.x, size.y,
                                              least.target)});
    }
    return faults;
}

} // namespace Testing
