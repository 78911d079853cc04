#pragma once

#include "framework/Reactive/ReactiveVariable.h"
#include "framework/Saving/ISavingService.h"

namespace Korvane
{

/// Ties a model's variables to save keys: each takes its stored value now, if there is one, and is stored before
/// every save. Declare it after the variables, and bind them once the document is loaded.
class SavedVariables
{
public:
    explicit SavedVariables(ISavingService& savingService) : _savingService(savingService) {}

    void BindFlag(std::string key, ReactiveVariable<bool>& flag);
    /// A stored count below zero is damage, and reads as zero.
    void BindCounter(std::string key, ReactiveVariable<int>& counter);
    /// A setting from 0 to 1.
    void BindLevel(std::string key, ReactiveVariable<float>& level);

private:
    ISavingService& _savingService;
    Engine::Subscriptions _hooks;
};

} // namespace Korvane
