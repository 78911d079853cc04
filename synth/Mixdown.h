#pragma once

#include "synth/Voice.h"

namespace Synth
{

/// The finished sound: mono, at `SampleRate`, with its loudest sample at the recipe's peak. The same recipe always
/// gives the same samples. Throws when it is silent.
Samples Mixdown(const Recipe& recipe);

} // namespace Synth
