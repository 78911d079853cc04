#pragma once

#include "engine/Canvas/Controls/ScrollList.h"

namespace Engine
{

/// A scroll list that comes to rest on one of its panels, which are the children of its content.
class SnapList final : public ScrollList
{
public:
    /// Shows the first panel at once. Call it when the panels have been added.
    void Setup();

    int PanelCount() const;
    int CurrentPanel() const { return _current; }

    /// A panel that does not exist is ignored. An inactive list shows the panel when it is next active.
    void GoToPanel(int panel);
    /// The first comes after the last. Does nothing while the player is dragging.
    void GoToNextPanel();
    /// Destroys the panel at once. The list stays on its current one, or moves to that one's neighbour.
    void RemovePanel(int panel);

    void OnEndDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

private:
    void OnUpdate(float) override;
    float PositionOfPanel(int panel) const;
    int PanelNearest(float position) const;

    int _current = 0;
    /// The position last made for. The current panel's differs from it after any change of panels or layout.
    std::optional<float> _snappedTo;
    float _wheelTravel = 0;
};

} // namespace Engine
