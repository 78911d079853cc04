#pragma once

#include "synth/Recipe.h"

#include <random>

namespace Synth
{

using Samples = std::vector<double>;

/// One note from its start to the end of its release; both ends are silent.
Samples RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& noise);

} // namespace Synth
