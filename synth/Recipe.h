#pragma once

#include "synth/Notes.h"

#include <array>
#include <string_view>
#include <vector>

namespace Synth
{

/// Samples a second. Enough for bright toy sounds, and it keeps the phone's download small.
inline constexpr int SampleRate = 24000;

/// Points of seconds and value, joined by straight lines and level beyond both ends.
using Curve = std::vector<std::array<double, 2>>;

enum class Wave
{
    Sine,
    Triangle,
    Square,
    Saw,
    Noise,
};

/// A sine above the note that dies away by itself: what makes a bell or a wooden bar.
struct Overtone
{
    double ratio = 2;
    double level = 0;
    /// Seconds to fall to about a third.
    double decay = 1;
};

struct Instrument
{
    Wave wave = Wave::Sine;
    std::vector<Overtone> overtones;

    /// Seconds from silence to full level.
    double attack = 0.004;
    /// Seconds in which the level falls about two thirds of its way to `sustain`; 0 keeps it full.
    double decay = 0;
    double sustain = 0;
    /// Seconds from the note's end to silence.
    double release = 0.03;

    /// Semitones from the note.
    Curve bend;
    /// Hertz and semitones.
    std::array<double, 2> vibrato{};
    /// Hertz and the share of the level that it takes away.
    std::array<double, 2> tremolo{};

    /// Cut-off frequencies in hertz; an empty curve leaves that filter out.
    Curve lowPass;
    Curve highPass;
    Curve bandPass;
    double resonance = 0.7;
};

/// One instrument and what it plays.
struct Track
{
    Instrument instrument;
    std::vector<Note> notes;
    double volume = 1;
    /// The share of it that is sent to the room.
    double reverb = 0;
    /// Seconds between echoes, and the level of each against the one before.
    std::array<double, 2> echo{};
};

struct Recipe
{
    std::vector<Track> tracks;
    /// The level of the loudest sample, below 1: this sets how loud the sounds are against one another.
    double peak = 0.6;
    /// Seconds after which a loop begins again; 0 for a sound that ends.
    double loop = 0;
    /// Seconds for which the room rings.
    double room = 0.6;
};

/// Reads a recipe's JSON. A mistake throws, naming the field.
Recipe ParseRecipe(std::string_view json);

} // namespace Synth
