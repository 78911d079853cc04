/*
 * Renders a note sample by sample: the bend curve and vibrato give the frequency, an oscillator or
 * noise gives the raw value, overtones are added, up to three filters run in series and an
 * envelope scales the result. Phase and filter memory carry over from each sample to the next, so
 * samples must be made in order. The random generator belongs to the caller and advances by one
 * draw per sample of a noise instrument.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth
{
namespace
{

constexpr double Pi = std::numbers::pi;
// Stays below half the sample rate, where the filter's tangent would run to infinity; at 0.46 it
// is about 7.9.
constexpr double HighestHertz = 0.46 * SampleRate;
constexpr int MostHarmonics = 48;

// Points are [time, value] in order of time; the first value holds before them and the last one
// after. For [[0, 2], [1, 4]] a time of 0.25 gives 2.5. Two points at one time make a jump without
// a division by zero, because the later neighbour lies strictly after the time asked for.
double ValueAt(const Curve& curve, double time)
{
    if (curve.empty())
        return 0;
    const auto next = std::find_if(curve.begin(), curve.end(), [&](const auto& point) { return point[0] > time; });
    if (next == curve.begin())
        return curve.front()[1];
    if (next == curve.end())
        return curve.back()[1];
    const auto& last = *(next - 1);
    return std::lerp(last[1], (*next)[1], (time - last[0]) / ((*next)[0] - last[0]));
}

/// Fades a partial out as it nears what the sample rate can hold, so that a slide neither aliases nor pops.
double Audible(double hertz)
{
    // Full level down to 1000 Hz below the limit, then linearly to nothing: 500 Hz below it gives
    // 0.5.
    return std::clamp((HighestHertz - hertz) / 1000, 0.0, 1.0);
}

double HarmonicLevel(Wave wave, int harmonic)
{
    if (wave == Wave::Saw)
        return 0.6 / harmonic;
    if (harmonic % 2 == 0)
        return 0;
    if (wave == Wave::Square)
        return 0.8 / harmonic;
    // What remains is a triangle: odd harmonics falling with the square and changing sign, 1,
    // -1/9, 1/25.
    return (harmonic % 4 == 1 ? 1.0 : -1.0) / (harmonic * harmonic);
}

/// Sums the wave's harmonics, each sine found from the two below it.
double Oscillate(Wave wave, double phase, double hertz)
{
    double sine = std::sin(phase);
    if (wave == Wave::Sine)
        return sine * Audible(hertz);

    // With x as the phase, sin((n+1)x) = 2 cos(x) sin(nx) - sin((n-1)x), so one sine and one
    // cosine serve the whole sum. It starts from sin(0) = 0.
    const double twiceCosine = 2 * std::cos(phase);
    double below = 0;
    double sum = 0;
    for (int harmonic = 1; harmonic <= MostHarmonics && harmonic * hertz < HighestHertz; ++harmonic)
    {
        sum += sine * HarmonicLevel(wave, harmonic) * Audible(harmonic * hertz);
        below = std::exchange(sine, twiceCosine * sine - below);
    }
    return sum;
}

/// The attack and the release are quarter sines, so noise that loops keeps its power where the two overlap.
double Envelope(const Instrument& instrument, double time, double length)
{
    const double attack = std::sin(Pi / 2 * std::min(time / instrument.attack, 1.0));
    // Falls from 1 towards the sustain level; with a sustain of 0.5, one decay time leaves about
    // 0.68.
    const double decay =
        instrument.decay > 0 ? std::lerp(instrument.sustain, 1.0, std::exp(-time / instrument.decay)) : 1;
    const double release = std::cos(Pi / 2 * std::clamp((time - length) / instrument.release, 0.0, 1.0));
    // Swings between 1 and 1 minus the depth, starting at 1: a depth of 0.4 dips to 0.6 halfway
    // through each cycle.
    const double tremolo = 1 - instrument.tremolo[1] * (1 - std::cos(2 * Pi * instrument.tremolo[0] * time)) / 2;
    return attack * decay * release * tremolo;
}

/// A state-variable filter, which stays stable while its cut-off sweeps.
class Filter
{
public:
    struct Output
    {
        double low;
        double band;
        double high;
    };

    // Advances the filter by one sample, so it must be called once per sample. The band output is
    // scaled by the damping, which keeps its peak at 1 whatever the resonance.
    Output Process(double input, double cutoff, double resonance)
    {
        const double gain = std::tan(Pi * std::clamp(cutoff, 10.0, HighestHertz) / SampleRate);
        const double damping = 1 / resonance;
        const double band = (_band + gain * (input - _low)) / (1 + gain * (gain + damping));
        const double low = _low + gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band * damping, input - damping * band - low};
    }

private:
    double _band = 0;
    double _low = 0;
};

} // namespace

Samples RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& noise)
{
    Samples samples(static_cast<std::size_t>((note.length + instrument.release) * SampleRate));
    // Each stage needs a filter of its own, since the memory of one must not mix with another's.
    Filter low;
    Filter band;
    Filter high;
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const double time = static_cast<double>(i) / SampleRate;
        const double vibrato = instrument.vibrato[1] * std::sin(2 * Pi * instrument.vibrato[0] * time);
        // Bend and vibrato are in semitones, so 12 doubles the frequency.
        const double hertz = note.hertz * std::exp2((ValueAt(instrument.bend, time) + vibrato) / 12);

        double value = instrument.wave == Wave::Noise ? 2.0 * static_cast<double>(noise()) / noise.max() - 1
                                                      : Oscillate(instrument.wave, phase, hertz);
        for (const Overtone& overtone : instrument.overtones)
            value += overtone.level * std::exp(-time / overtone.decay) *
                     Oscillate(Wave::Sine, phase * overtone.ratio, hertz * overtone.ratio);
        // Adding up the phase keeps the wave unbroken while the pitch moves. It is not wrapped to
        // one turn, because an overtone with a fractional ratio would jump there.
        phase += 2 * Pi * hertz / SampleRate;

        if (!instrument.lowPass.empty())
            value = low.Process(value, ValueAt(instrument.lowPass, time), instrument.resonance).low;
        if (!instrument.bandPass.empty())
            value = band.Process(value, ValueAt(instrument.bandPass, time), instrument.resonance).band;
        if (!instrument.highPass.empty())
            value = high.Process(value, ValueAt(instrument.highPass, time), instrument.resonance).high;

        samples[i] = value * note.level * Envelope(instrument, time, note.length);
    }
    return samples;
}

} // namespace Synth
