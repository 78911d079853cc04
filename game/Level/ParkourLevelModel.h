#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Container/Lifecycle.h"
#include "engine/Scene/Handle.h"
#include "framework/Saving/SavedVariables.h"

namespace Engine
{
struct Template;
}

namespace Tamberlo
{

class LevelCheckpoint;
class ShopStand;

/// The state that the pieces of one run share. Only its four counters outlive the scene.
class ParkourLevelModel final : public Engine::IInitializable
{
public:
    explicit ParkourLevelModel(Korvane::ISavingService& savingService) : _saved(savingService) {}

    void Initialize() override
    {
        _saved.BindCounter("LevelCompletedCount", LevelCompletedCount);
        _saved.BindCounter("PlayerFailCount", PlayerFailCount);
        _saved.BindCounter("CheckpointActivatedCount", CheckpointActivatedCount);
        _saved.BindCounter("ElementSkippedCount", ElementSkippedCount);
    }

    std::vector<Engine::Asset<Engine::Template>> AvailableElements;
    std::vector<Engine::Asset<Engine::Template>> FirstTimeElements;
    /// Of the part that was built last, from its hub to its finish.
    std::vector<Engine::Handle<LevelCheckpoint>> CurrentCheckpoints;

    Korvane::ReactiveVariable<Engine::Handle<ShopStand>> CurrentShopStand;
    Korvane::ReactiveVariable<int> ShopStandSkinsPurchased;
    /// Coins and gems picked up in this part.
    Korvane::ReactiveVariable<std::int64_t> CoinCollected;
    /// The hub is 0, and the finish is `TotalCheckpoints`.
    Korvane::ReactiveVariable<int> CurrentCheckpointIndex;
    Korvane::ReactiveVariable<int> TotalCheckpoints;
    /// Of the element after the checkpoint that was activated last.
    Korvane::ReactiveVariable<std::string> NextElementName;

    Korvane::ReactiveVariable<int> LevelCompletedCount;
    Korvane::ReactiveVariable<int> PlayerFailCount;
    Korvane::ReactiveVariable<int> CheckpointActivatedCount;
    Korvane::ReactiveVariable<int> ElementSkippedCount;

private:
    Korvane::SavedVariables _saved;
};

} // namespace Tamberlo
