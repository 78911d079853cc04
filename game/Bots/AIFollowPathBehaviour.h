#pragma once

#include "engine/Character/AIBehaviour.h"
#include "engine/Core/Signal.h"
#include "engine/Device/Calendar.h"
#include "game/Bots/PathNode.h"

#include <fmt/format.h>

namespace Tamberlo
{

/// Steers a character from path node to path node, doing on the way what each node asks.
class AIFollowPathBehaviour final : public Engine::AIBehaviour
{
public:
    void Construct(Engine::ICalendar& calendar) { _calendar = &calendar; }
    void Describe(Engine::Fields& fields) override;

    /// None stops the character. A wait, pause or slowing begun at an earlier node runs on to its own end.
    void SetTargetPoint(PathNode* node);
    PathNode* TargetPoint() const { return _targetPoint.Get(); }
    /// The last checkpoint node reached, if any.
    PathNode* Checkpoint() const { return _checkpoint.Get(); }
    /// Drops the waits and the jump that belong to a place the character has been taken from.
    void ForgetOrders() { _orders = {}; }

    /// Takes the next step along the path, and returns the actions for it, with the movement in the world's x and z.
    /// The character's brain calls it; so may whoever passes the actions on by other means.
    const Engine::CharacterActions& Steer(float seconds);
    const Engine::CharacterActions& Actions() const { return _actions; }

    /// Raised once the target has changed, before its rules apply.
    Engine::Signal<> OnTargetPointChanged;
    /// Raised before the next node is chosen, and so in every step of a wait for a candidate.
    Engine::Signal<Engine::Handle<PathNode>> OnPointReached;

    /// While set, `debugString` collects the history of its decisions.
    bool debug = false;
    std::string debugString;

private:
    /// What nodes have asked for and is not over yet. Timers are the seconds left.
    struct Orders
    {
        bool mustJump = false;
        bool inputLock = false;
        bool inputLockedByNodeCooldown = false;
        float inputLockedByNodeCooldownTimer = 0;
        bool inputLockedByMinDistanceWait = false;
        float minDistance = 0;
        bool inputModifierActive = false;
        float modifyTimer = 0;
        float inputModifier = 1;
    };

    void OnEnterBehaviour() override;
    void OnUpdateBehaviour(float seconds) override { Steer(seconds); }

    void TakeOrders(const PathNode& node);
    void RunTimers(float seconds);
    /// False when the character is to stay where it is.
    bool LeaveReachedPoint();
    void UpdateLock();
    void Move();
    float DistanceToTarget() const;

    /// `line` has the time as its first argument.
    template <class... Values>
    void Note(std::string_view line, const Values&... values)
    {
        if (debug)
            debugString += fmt::format(fmt::runtime(line), Now(), values...) + '\n';
    }
    std::string Now() const;

    const Engine::ICalendar* _calendar = nullptr;
    Engine::Handle<PathNode> _targetPoint;
    Engine::Handle<PathNode> _checkpoint;
    Orders _orders;
};

} // namespace Tamberlo
