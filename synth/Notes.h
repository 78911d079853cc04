#pragma once

#include <string>
#include <vector>

namespace Synth
{

struct Note
{
    double start = 0;
    double length = 0;
    double hertz = 440;
    double level = 1;
};

/// Notes as they are written, one word to a step: `C4`, `F#5` or `Bb2` is a note and `C4+E4+G4` a chord, `x` a hit
/// and `o` a soft one for what has no pitch, `-` holds and `.` rests. `|` takes no time and is there for the eye.
struct Phrase
{
    std::vector<std::string> lines{"x"};
    /// Seconds to a step.
    double step = 0.1;
    double start = 0;
    /// The share of its last step for which a note is held.
    double gate = 1;
    int repeat = 1;
};

/// Throws at a word that it does not know.
std::vector<Note> ParseNotes(const Phrase& phrase);

} // namespace Synth
