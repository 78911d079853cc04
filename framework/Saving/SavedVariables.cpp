/*
 * Each bind first copies the stored value, if there is one, into its variable, and then subscribes
 * a hook that writes the variable back before a save. The hooks keep references to the variables,
 * so those must outlive this object.
 */
#include "framework/Saving/SavedVariables.h"

#include <algorithm>

namespace Korvane
{

void SavedVariables::BindFlag(std::string key, ReactiveVariable<bool>& flag)
{
    if (const auto stored = _savingService.TryGetBool(key))
        flag.Set(*stored);
    // The key is moved into the hook, so the lookup above has to come first.
    _hooks += _savingService.OnBeforeSave().Subscribe([this, key = std::move(key), &flag]
                                                      { _savingService.SetBool(key, flag.Value()); });
}

void SavedVariables::BindCounter(std::string key, ReactiveVariable<int>& counter)
{
    // A stored -3 comes in as 0; a key with no value leaves the counter as it was.
    if (const auto stored = _savingService.TryGetInt(key))
        counter.Set(std::max(*stored, 0));
    _hooks += _savingService.OnBeforeSave().Subscribe([this, key = std::move(key), &counter]
                                                      { _savingService.SetInt(key, counter.Value()); });
}

void SavedVariables::BindLevel(std::string key, ReactiveVariable<float>& level)
{
    if (const auto stored = _savingService.TryGetFloat(key))
        level.Set(std::clamp(*stored, 0.0f, 1.0f));
    _hooks += _savingService.OnBeforeSave().Subscribe([this, key = std::move(key), &level]
                                                      { _savingService.SetFloat(key, level.Value()); });
}

} // namespace Korvane
