/*
 * Surveys the canvases once, runs the layout, term and phone checks over that one list, and
 * gathers their faults.
 */
#include "tests/shots/checks/ViewChecks.h"

namespace Testing
{
using namespace Engine;

std::vector<Fault> CheckView(CanvasSystem& canvases, const Localization& localization, const ViewSize& size,
                             const std::set<Rule>& rules)
{
    const std::vector<SurveyedWidget> widgets = SurveyCanvases(canvases);
    std::vector<Fault> all = CheckLayout(widgets, size.pixels);
    for (Fault& fault : CheckTerms(widgets, localization))
        all.push_back(std::move(fault));
    // Without a density the phone rules bring no faults, even when `rules` names them.
    if (size.density)
        for (Fault& fault : CheckPhoneSizes(widgets, *size.density))
            all.push_back(std::move(fault));
    // The checks do not know `rules`, so faults are sifted at the end; an empty set leaves none.
    std::erase_if(all, [&](const Fault& fault) { return !rules.contains(fault.rule); });
    return all;
}

} // namespace Testing
