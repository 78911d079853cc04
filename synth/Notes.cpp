/*
 * Turns written phrases into timed notes. Steps flattens the lines and repeats into one list of
 * words, ParseNotes gives each word its time from its place in that list, and Hertz finds the
 * pitch.
 */
#include "synth/Notes.h"

#include <fmt/format.h>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace Synth
{
namespace
{

constexpr double SoftHit = 0.45;

double Hertz(const std::string& name)
{
    const bool isSharp = name.size() == 3 && name[1] == '#';
    const bool isFlat = name.size() == 3 && name[1] == 'b';
    if ((name.size() != 2 && !isSharp && !isFlat) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back()))
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));

    // Octave numbers change at C, so C to G lie below the A of their own octave. C4 is -9
    // semitones, about 261.6 hertz; Bb2 is 2 - 1 - 24 = -23, about 116.5.
    constexpr int SemitonesAboveA[] = {0, 2, -9, -7, -5, -4, -2};
    const int semitones = SemitonesAboveA[name[0] - 'A'] + isSharp - isFlat + 12 * (name.back() - '4');
    return 440 * std::exp2(semitones / 12.0);
}

// Line ends and passes leave no trace in the list, so a "-" that opens a line or a later pass
// holds on from the word before it.
std::vector<std::string> Steps(const Phrase& phrase)
{
    std::vector<std::string> steps;
    for (int pass = 0; pass < phrase.repeat; ++pass)
        for (const std::string& line : phrase.lines)
        {
            std::istringstream words(line);
            for (std::string word; words >> word;)
                if (word != "|")
                    steps.push_back(word);
        }
    return steps;
}

} // namespace

std::vector<Note> ParseNotes(const Phrase& phrase)
{
    const std::vector<std::string> steps = Steps(phrase);
    std::vector<Note> notes;
    for (std::size_t first = 0, next = 1; first < steps.size(); first = next++)
    {
        // Moves next past the holds, so that it ends at the word that starts the following note.
        while (next < steps.size() && steps[next] == "-")
            ++next;
        if (steps[first] == ".")
            continue;

        const double start = phrase.start + static_cast<double>(first) * phrase.step;
        // The gate shortens only the last step. "C4 - -" with a step of 0.1 and a gate of 0.5
        // lasts (2 + 0.5) * 0.1 = 0.25 seconds.
        const double length = (static_cast<double>(next - first - 1) + phrase.gate) * phrase.step;
        std::istringstream chord(steps[first]);
        for (std::string name; std::getline(chord, name, '+');)
        {
            const bool isHit = name == "x" || name == "o";
            notes.push_back({start, length, Hertz(isHit ? "A4" : name), name == "o" ? SoftHit : 1});
        }
    }
    return notes;
}

} // namespace Synth
