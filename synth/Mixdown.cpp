/*
 * Renders a recipe's tracks into one buffer of samples. Each track is added to the mix with its
 * echoes, and a share of it to a send that goes through one common reverb. The sum is then either
 * folded into a loop or left to end, scaled to the recipe's peak and, if it ends, trimmed and
 * faded.
 */
#include "synth/Mixdown.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Synth
{
namespace
{

constexpr int EchoCount = 3;
/// The share of the peak below which a sound's tail is cut off, to keep the download small.
constexpr double Inaudible = 0.006;
constexpr double FadeOutSeconds = 0.02;

std::size_t Count(double seconds)
{
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

// Grows the mix with silence when the part reaches past its end, so parts may be added in any
// order.
void Add(Samples& mix, const Samples& part, std::size_t offset, double level)
{
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += part[i] * level;
}

Samples RenderTrack(const Track& track, std::minstd_rand& noise)
{
    Samples dry;
    for (const Note& note : track.notes)
        Add(dry, RenderNote(track.instrument, note, noise), Count(note.start), track.volume);

    Samples echoed = dry;
    // Each echo is a copy of the dry sound, so echoes do not echo again. With echo {0.25, 0.5} the
    // copies come at 0.25, 0.5 and 0.75 seconds, at levels 0.5, 0.25 and 0.125.
    for (int echo = 1; echo <= EchoCount && track.echo[1] > 0; ++echo)
        Add(echoed, dry, Count(track.echo[0] * echo), std::pow(track.echo[1], echo));
    return echoed;
}

/// Damped comb filters side by side make the ringing, and all-pass filters after them smear its separate echoes.
Samples Reverberate(Samples input, double seconds)
{
    // Silence is added at the end to give the ringing somewhere to go.
    input.resize(input.size() + Count(seconds));
    Samples room;
    for (const std::size_t delay : {601u, 683u, 751u, 827u, 907u, 983u})
    {
        // Chosen so that the passes made in the given seconds multiply to 0.001, whatever the
        // delay. For 601 samples and 0.6 seconds, one pass keeps about 0.75. Seconds must be above
        // 0, which ParseRecipe ensures.
        const double feedback = std::pow(0.001, static_cast<double>(delay) / SampleRate / seconds);
        Samples comb(input.size());
        double damped = 0;
        for (std::size_t i = delay; i < comb.size(); ++i)
        {
            // Mixes in a quarter of the previous value, a low-pass filter that makes high tones
            // die away sooner than low ones.
            damped = std::lerp(comb[i - delay], damped, 0.25);
            comb[i] = input[i - delay] + feedback * damped;
        }
        Add(room, comb, 0, 0.25);
    }
    for (const std::size_t delay : {283u, 127u, 43u})
    {
        Samples line(delay);
        for (std::size_t i = 0; i < room.size(); ++i)
        {
            // The slot still holds what was written a full delay ago, so it must be read before
            // the next line overwrites it.
            const double delayed = line[i % delay];
            line[i % delay] = room[i] + 0.6 * delayed;
            room[i] = delayed - 0.6 * line[i % delay];
        }
    }
    return room;
}

/// Lays whatever rings past the loop's end over its beginning, just as the pass before would have.
Samples Wrap(const Samples& samples, std::size_t length)
{
    Samples loop(length);
    for (std::size_t i = 0; i < samples.size(); ++i)
        loop[i % length] += samples[i];
    return loop;
}

void Normalise(Samples& samples, double peak)
{
    double loudest = 0;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0)
        throw std::runtime_error("tracks: nothing sounds");
    for (double& sample : samples)
        sample *= peak / loudest;
}

// Needs samples that Normalise has scaled: one of them then lies well above the floor, which stops
// the loop before the buffer is empty. The fade runs backwards from the last sample, which becomes
// 0, over 480 samples or a quarter of a shorter sound.
void TrimTail(Samples& samples, double floor)
{
    while (std::abs(samples.back()) < floor)
        samples.pop_back();
    const std::size_t fade = std::min(Count(FadeOutSeconds), samples.size() / 4);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

} // namespace

Samples Mixdown(const Recipe& recipe)
{
    // Seeded the same on every call and shared by the tracks in turn, so their order can affect
    // the noise they get.
    std::minstd_rand noise;
    Samples mix;
    Samples send;
    for (const Track& track : recipe.tracks)
    {
        const Samples part = RenderTrack(track, noise);
        Add(mix, part, 0, 1);
        Add(send, part, 0, track.reverb);
    }
    Add(mix, Reverberate(send, recipe.room), 0, 1);

    const std::size_t loop = Count(std::max(recipe.loop, 0.0));
    // Comes before Normalise, since overlaying the tail can raise the loudest sample. A loop is
    // not trimmed, as that would change its length.
    if (loop > 0)
        mix = Wrap(mix, loop);
    Normalise(mix, recipe.peak);
    if (loop == 0)
        TrimTail(mix, recipe.peak * Inaudible);
    return mix;
}

} // namespace Synth
