/*
 * Turns a chain of path nodes into character actions, one step at a time. Each step clears the
 * last actions, runs the timers, moves on to the next node if the target is reached, works out
 * whether input is locked and, if not, writes the movement and any jump. What a node asks for is
 * kept in the orders, which outlast the node itself. Notes are written along the way while
 * debugging is on.
 */
#include "game/Bots/AIFollowPathBehaviour.h"

#include "engine/Character/CharacterActor.h"
#include "engine/Character/CharacterStateController.h"
#include "engine/Core/Fields.h"
#include "engine/Core/Math.h"
#include "engine/Scene/Object.h"

namespace Tamberlo
{
using namespace Engine;

void AIFollowPathBehaviour::SetTargetPoint(PathNode* node)
{
    Note("[{0}] Установка новой точки");
    _targetPoint = node;
    OnTargetPointChanged.Emit();
    if (_targetPoint)
        TakeOrders(*_targetPoint);
    else
        Note("[{0}] Нулевая точка. Инпут остановлен");
}

const CharacterActions& AIFollowPathBehaviour::Steer(float seconds)
{
    ResetActions();
    if (!_targetPoint)
        return _actions;

    // Runs before the reach check, so timers also count down while the character waits at a
    // reached node. Without a target the method has already returned, and they stand still.
    RunTimers(seconds);
    // LeaveReachedPoint is called only within reach, as it raises signals and may change the
    // target. When it returns true, the rest of this step already works with the new node.
    if (DistanceToTarget() <= _targetPoint->reachDistance && !LeaveReachedPoint())
        return _actions;
    UpdateLock();
    if (!_orders.inputLock)
        Move();
    return _actions;
}

void AIFollowPathBehaviour::OnEnterBehaviour()
{
    // Move writes world x and z, so the controller must read the movement against the world and
    // not another reference.
    GetObject().Require<CharacterStateController>().UseWorldReference();
}

void AIFollowPathBehaviour::TakeOrders(const PathNode& node)
{
    Note("[{0}] Новая точка: {1}", node.GetObject().Name());
    if (node.waitForDistance)
    {
        _orders.inputLockedByMinDistanceWait = true;
        _orders.minDistance = node.minDistance;
        Note("[{0}] Установлено ожидание минимальной дистанции. Требуемая минимальная дистация: {1}", node.minDistance);
    }
    if (node.Jump)
    {
        _orders.mustJump = true;
        Note("[{0}] Установлена необходимость прыжка");
    }
    // A newer modifier replaces the old one and its timer: 0.5 with one second left, followed by
    // 0.8 for two seconds, gives 0.8 for two seconds.
    if (node.modifyInput)
    {
        _orders.inputModifierActive = true;
        _orders.inputModifier = node.inputModifier;
        _orders.modifyTimer = node.modifyCooldown;
        Note("[{0}] Установлена модификация инпута. Модификатор: {1}. Кулдаун: {2}", node.inputModifier,
             node.modifyCooldown);
    }
    if (node.pauseInput)
    {
        _orders.inputLockedByNodeCooldown = true;
        _orders.inputLockedByNodeCooldownTimer = node.pauseInputCooldown;
        Note("[{0}] Установлено ожидание разблокировки инпута. Кулдаун: {1}", node.pauseInputCooldown);
    }
}

// A timer is reduced only while its flag is set. Orders taken later in the step start counting in
// the next one, so even a pause of 0 seconds holds the character for the rest of the step that set
// it.
void AIFollowPathBehaviour::RunTimers(float seconds)
{
    if (_orders.inputModifierActive && (_orders.modifyTimer -= seconds) <= 0)
    {
        _orders.inputModifierActive = false;
        Note("[{0}] Окончание таймера модификации инпута");
    }
    if (_orders.inputLockedByNodeCooldown && (_orders.inputLockedByNodeCooldownTimer -= seconds) <= 0)
    {
        _orders.inputLockedByNodeCooldown = false;
        Note("[{0}] Окончание таймера блокировки инпута");
    }
}

bool AIFollowPathBehaviour::LeaveReachedPoint()
{
    Note("[{0}] Точка достигнута. Дистанция до точки: {1}", DistanceToTarget());
    PathNode& reached = *_targetPoint;
    // Set before the signal, so a listener that asks for the checkpoint gets this node.
    if (reached.checkpoint)
        _checkpoint = &reached;
    OnPointReached.Emit(&reached);

    PathNode* next = reached.ChooseNext(Actor().Position());
    // A node that chooses itself means there is nowhere to go yet; the choice is made again in the
    // next step.
    if (next == &reached)
        return false;
    SetTargetPoint(next);
    // No next node ends the path: the target is now empty, and false keeps the caller from
    // measuring a distance to it.
    return static_cast<bool>(_targetPoint);
}

void AIFollowPathBehaviour::UpdateLock()
{
    // Measured to the current target, even if an earlier node asked for the wait. With a minimum
    // of 3, a distance of 5 keeps the lock and 2.5 ends it for good, even if the target moves off
    // again.
    if (_orders.inputLockedByMinDistanceWait && DistanceToTarget() <= _orders.minDistance)
    {
        _orders.inputLockedByMinDistanceWait = false;
        Note("[{0}] Достигнута требуемая дистанция. Минимальная дистанция: {1}. Текущая дистанция: {2}",
             _orders.minDistance, DistanceToTarget());
    }

    const bool locked = _orders.inputLockedByNodeCooldown || _orders.inputLockedByMinDistanceWait;
    // The lock is stored either way; the exchange only lets the notes below through when it has
    // changed.
    if (std::exchange(_orders.inputLock, locked) == locked)
        return;
    Note(locked ? "[{0}] Инпут заблокирован" : "[{0}] Инпут разблокирован");
    Note("[{0}] Блокировка нодой: {1}", _orders.inputLockedByNodeCooldown);
    Note("[{0}] Блокировка ожиданием дистанции: {1}", _orders.inputLockedByMinDistanceWait);
}

void AIFollowPathBehaviour::Move()
{
    // Cleared as it is used, so one order gives one jump. Move is not called while input is
    // locked, so a jump ordered during a pause waits for its end.
    if (std::exchange(_orders.mustJump, false))
    {
        SetJump(true);
        Note("[{0}] Обработка прыжка");
    }

    // The direction is taken in three dimensions, so the character eases off as it comes over its target in a jump.
    Vec3 path = NormalizeOrZero(_targetPoint->Position() - Actor().Position());
    if (_orders.inputModifierActive)
        path *= _orders.inputModifier;
    // For a target 3 across and 4 up, the direction is 0.6 across and 0.8 up; with an upright
    // character, 0.6 is left as the movement.
    path = ProjectOnPlane(path, Actor().Up());
    _actions.movement = {path.x, path.z};
}

// Needs a target; its callers run only while there is one. Height counts, so a node straight
// overhead is not reached merely by standing below it.
float AIFollowPathBehaviour::DistanceToTarget() const
{
    return glm::distance(_targetPoint->Position(), Actor().Position());
}

std::string AIFollowPathBehaviour::Now() const
{
    return _calendar->Now().ToString();
}

void AIFollowPathBehaviour::Describe(Engine::Fields& fields)
{
    fields("debug", debug);
}

} // namespace Tamberlo
