#pragma once

#include "engine/Character/CharacterState.h"

namespace Engine
{

/// The glide: flies on the way the character faced, sinks steadily and steers sideways.
///
/// However fast the fall that it catches, it settles on one line. In the frame that the object had on entering, that
/// line is at z = `forwardSpeed` t and y = -(`settleDrop` + `sinkSpeed` t) after t seconds.
class ZeroGravity : public CharacterState
{
public:
    void Describe(Fields& fields) override;

private:
    void OnEnterState() override;
    void OnUpdateState(const CharacterIntent& intent, float seconds) override;

    float _forwardSpeed = 9;
    float _sinkSpeed = 3;
    float _settleDrop = 3; ///< Metres lost in catching the fall.
    float _steerSpeed = 7;
    float _steerRate = 5; ///< How fast it answers the stick, per second.
    float _steerYaw = 22; ///< Degrees that it turns into a full swerve.

    float _heading = 0;
    float _swerve = 0; ///< From -1, left, to 1.
    float _dropLeft = 0;
    float _settleRate = 0;
};

} // namespace Engine
