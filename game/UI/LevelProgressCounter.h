/*
 * Mirrors the level model's checkpoint index and total in two texts and a slider. Both values are
 * followed with the same refresh, which reads the pair anew, so it does not matter which of them
 * changed.
 */
#pragma once

#include "engine/Canvas/Controls/Slider.h"
#include "engine/Canvas/Graphics/Text.h"
#include "engine/Scene/Linker.h"
#include "game/Level/ParkourLevelModel.h"

namespace Tamberlo
{

/// Shows how many of the part's checkpoints the player has reached.
class LevelProgressCounter final : public Engine::Component
{
public:
    void Construct(ParkourLevelModel& levelModel) { _levelModel = &levelModel; }
    void Describe(Engine::Fields& fields) override
    {
        fields.Required("slider", _slider).Required("currentMesh", _currentMesh).Required("totalMesh", _totalMesh);
    }

private:
    void OnActivate() override
    {
        Follow(_levelModel->CurrentCheckpointIndex, [this] { Refresh(); });
        Follow(_levelModel->TotalCheckpoints, [this] { Refresh(); });
    }

    void Refresh()
    {
        const int current = _levelModel->CurrentCheckpointIndex.Value();
        const int total = _levelModel->TotalCheckpoints.Value();
        _currentMesh->SetText(std::to_string(current));
        _totalMesh->SetText(std::to_string(total));
        // An index of 0 skips the division, so 0 of 0 gives an empty slider instead of NaN. The
        // cast keeps the fraction: 3 of 4 gives 0.75, where whole numbers would give 0.
        _slider->SetValue(current == 0 ? 0 : static_cast<float>(current) / total);
    }

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::Text> _currentMesh;
    Engine::Handle<Engine::Text> _totalMesh;
    const ParkourLevelModel* _levelModel = nullptr;
};

} // namespace Tamberlo
