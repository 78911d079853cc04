/*
 * Stores named actions in one map for each value type and reads them back through a shared lookup
 * that honours the lock. Writes ignore the lock, so the last value written under it is what a
 * reader gets once it is lifted. Vectors can be scaled by the sensitivity on their way in.
 */
#include "framework/Input/InputService.h"

namespace Korvane
{
using namespace Engine;

InputService::InputService(ILoggingService& loggingService, GameSettingsModel& gameSettingsModel, const Input& input)
    : _logger(loggingService, "INPUT SERVICE"), _gameSettingsModel(gameSettingsModel), _input(input)
{
}

void InputService::Set(std::string_view actionName, float value)
{
    // Adds the action if it is new, which is how a name outside the starting set becomes readable.
    _floatActionsMap[std::string(actionName)] = value;
}

void InputService::Set(std::string_view actionName, bool value)
{
    _boolActionsMap[std::string(actionName)] = value;
}

void InputService::Set(std::string_view actionName, Vec2 value, bool applySensitivity)
{
    // With a player's setting of 0.5 and a multiplier of 5 the factor is 2.5, so {2, 0} is stored
    // as {5, 0}. Scaling happens at the write, so a later change of either number leaves stored
    // values as they are.
    const float sensitivity = _gameSettingsModel.Sensitivity.Value() * _sensitivityMultiplier;
    _vector2ActionsMap[std::string(actionName)] = applySensitivity ? value * sensitivity : value;
}

float InputService::GetFloat(std::string_view actionName) const
{
    return Read(_floatActionsMap, actionName);
}

bool InputService::GetBool(std::string_view actionName) const
{
    return Read(_boolActionsMap, actionName);
}

Vec2 InputService::GetVector2(std::string_view actionName) const
{
    return Read(_vector2ActionsMap, actionName);
}

void InputService::LockInput()
{
    _logger.Log("Input locked. Locks count: {0}", ++_inputLocks);
}

void InputService::UnlockInput()
{
    _logger.Log("Input unlocked. Locks count: {0}", --_inputLocks);
}

template <class T>
T InputService::Read(const Actions<T>& actions, std::string_view actionName) const
{
    // Comes before the lookup, so under a lock even an unknown name gives zero and does not throw.
    if (IsLocked())
        return T(0);
    const auto found = actions.find(actionName);
    if (found == actions.end())
        throw std::logic_error(fmt::format("there is no input action \"{}\"", actionName));
    return found->second;
}

} // namespace Korvane
