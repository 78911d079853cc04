#pragma once

#include "synth/Voice.h"

#include <string>

namespace Synth
{

/// The bytes of a mono, 16-bit WAV file of samples that lie between -1 and 1.
std::string EncodeWav(const Samples& samples);

} // namespace Synth
