/*
 * Turns swipes, wheel notches and calls into the number of a current panel, then glides the list
 * to it. Choosing a panel only stores its number and forgets the last target; the next update sees
 * that the panel's position differs from that target and starts the glide. A change of layout
 * moves the position too, and so is followed in the same way.
 */
#include "engine/Canvas/Controls/SnapList.h"

#include "engine/Canvas/Rect.h"
#include "engine/Scene/Object.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// How much of a fling's reach counts: with all of it, a flick would fly past several panels.
constexpr float FlingShare = 0.5f;

} // namespace

void SnapList::Setup()
{
    GoToPanel(0);
    JumpToStart();
}

int SnapList::PanelCount() const
{
    return static_cast<int>(Content().GetObject().Children().size());
}

void SnapList::GoToPanel(int panel)
{
    if (panel < 0 || panel >= PanelCount())
        return;
    _current = panel;
    _snappedTo.reset();
}

void SnapList::GoToNextPanel()
{
    if (PanelCount() > 0 && !IsDragged())
        GoToPanel((_current + 1) % PanelCount());
}

void SnapList::RemovePanel(int panel)
{
    if (panel < 0 || panel >= PanelCount())
        return;
    Content().GetObject().Children()[panel]->DestroyNow();
    // With 2 current, removing 0 makes it 1, which is the same panel. Removing 3 of 0 to 3 while
    // it is current leaves a count of 3, so it falls back to 2.
    if (_current > 0 && (panel < _current || _current == PanelCount()))
        --_current;
}

void SnapList::OnEndDrag(const Pointer& pointer)
{
    ScrollList::OnEndDrag(pointer);
    if (!IsDragged())
        GoToPanel(PanelNearest(glm::mix(Position(), RestingPosition(), FlingShare)));
}

bool SnapList::OnWheel(Vec2 notches)
{
    // A touchpad sends parts of a notch. Panels near an end share its position, and each step is to move the list.
    _wheelTravel += WheelSteps(notches);
    if (std::abs(_wheelTravel) < 1 || PanelCount() == 0)
        return true;
    // All the travel is spent on one step, however far past a notch it went.
    const int step = std::exchange(_wheelTravel, 0) > 0 ? 1 : -1;
    int panel = std::min(_current, PanelCount() - 1);
    const float from = PositionOfPanel(panel);
    // With panels at 0, 100, 200 and 200, a step back from the last passes the third and stops at
    // the second.
    while (panel + step >= 0 && panel + step < PanelCount() && PositionOfPanel(panel) == from)
        panel += step;
    GoToPanel(panel);
    return true;
}

void SnapList::OnUpdate(float)
{
    if (IsDragged() || _current >= PanelCount())
        return;
    const float position = PositionOfPanel(_current);
    if (std::exchange(_snappedTo, position) != position)
        GlideTo(position);
}

float SnapList::PositionOfPanel(int panel) const
{
    return PositionOf(Content().GetObject().Children()[panel]->Require<Rect>());
}

int SnapList::PanelNearest(float position) const
{
    int nearest = 0;
    // A tie goes to the earlier panel. An empty list gives 0, which GoToPanel ignores.
    for (int panel = 1; panel < PanelCount(); ++panel)
        if (std::abs(PositionOfPanel(panel) - position) < std::abs(PositionOfPanel(nearest) - position))
            nearest = panel;
    return nearest;
}

} // namespace Engine
