#pragma once

#include "engine/Core/EnumName.h"

namespace Engine
{

enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutSine,
    InOutQuart,
    OutBack,
    OutElastic
};

constexpr auto EnumNames(Ease)
{
    return std::to_array<EnumName<Ease>>({{Ease::Linear, "linear"},
                                          {Ease::InQuad, "inQuad"},
                                          {Ease::OutQuad, "outQuad"},
                                          {Ease::InOutSine, "inOutSine"},
                                          {Ease::InOutQuart, "inOutQuart"},
                                          {Ease::OutBack, "outBack"},
                                          {Ease::OutElastic, "outElastic"}});
}

/// The share of the way covered at `time` from 0 to 1: exactly 0 and 1 at the ends, and maybe past 1 between them.
float Evaluate(Ease ease, float time);

} // namespace Engine
