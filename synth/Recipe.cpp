/*
 * Reads a recipe from JSON strictly. A Reader takes the known fields out of each object and leaves
 * the defaults where a field is missing; what remains is refused as unknown. ParseRecipe reads the
 * top level and hands every entry of "tracks" to ReadTrack, which checks ranges and parses the
 * notes. Errors in fields carry a path such as "tracks[1].wave".
 */
#include "synth/Recipe.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

namespace Synth
{

using nlohmann::json;

// The JSON library finds this and the next function by argument-dependent lookup, so they must
// stay in the namespace of Wave and Overtone, outside the unnamed one.
static void from_json(const json& value, Wave& wave)
{
    const std::map<std::string, Wave> waves{{"sine", Wave::Sine},
                                            {"triangle", Wave::Triangle},
                                            {"square", Wave::Square},
                                            {"saw", Wave::Saw},
                                            {"noise", Wave::Noise}};
    const auto found = waves.find(value.get<std::string>());
    if (found == waves.end())
        throw std::invalid_argument("there is no such wave");
    wave = found->second;
}

static void from_json(const json& value, Overtone& overtone)
{
    // Ratio, level and decay in that order: [3, 0.5, 1] is an overtone at three times the note's
    // frequency. A list that is too short throws.
    overtone = {value.at(0), value.at(1), value.at(2)};
}

namespace
{

/// Takes the fields out of an object one by one, so that whatever is left over is a mistake.
class Reader
{
public:
    Reader(json object, std::string path) : _object(std::move(object)), _path(std::move(path)) {}

    // Returns the reader so that calls can be chained. The field is erased even after a successful
    // read, since Finish takes whatever is left for a mistake.
    template <class T>
    Reader& operator()(const char* name, T& value)
    {
        if (_object.contains(name))
            Blame(name, [&] { _object[name].get_to(value); });
        _object.erase(name);
        return *this;
    }

    // Runs the action and throws whatever standard exception it raises again, with the path and
    // field name in front.
    template <class Action>
    void Blame(std::string_view name, Action action) const
    {
        try
        {
            action();
        }
        catch (const std::exception& error)
        {
            Fail(name, error.what());
        }
    }

    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("{}{}: {}", _path, name, problem));
    }

    void Finish() const
    {
        if (!_object.empty())
            Fail(_object.begin().key(), "there is no such field");
    }

private:
    json _object;
    std::string _path;
};

// The phrase comes by value, already holding the recipe's common step, so a track that sets its
// own does not change the next track's.
Track ReadTrack(Reader read, Phrase phrase)
{
    Track track;
    Instrument& voice = track.instrument;
    read("wave", voice.wave)("overtones", voice.overtones);
    read("attack", voice.attack)("decay", voice.decay)("sustain", voice.sustain)("release", voice.release);
    read("bend", voice.bend)("vibrato", voice.vibrato)("tremolo", voice.tremolo);
    read("lowPass", voice.lowPass)("highPass", voice.highPass)("bandPass", voice.bandPass)("resonance",
                                                                                           voice.resonance);
    read("volume", track.volume)("reverb", track.reverb)("echo", track.echo);
    read("notes", phrase.lines)("step", phrase.step)("at", phrase.start)("gate", phrase.gate)("repeat", phrase.repeat);
    // Called before the range checks, so a misspelt field is reported ahead of a bad value.
    read.Finish();

    for (const auto& [name, seconds] :
         {std::pair{"attack", voice.attack}, {"release", voice.release}, {"step", phrase.step}, {"gate", phrase.gate}})
        if (seconds <= 0)
            read.Fail(name, "must be above 0");
    for (const auto& [name, seconds] : {std::pair{"at", phrase.start}, {"echo", track.echo[0]}})
        if (seconds < 0)
            read.Fail(name, "cannot be negative");

    // Must follow the reads and checks above, as the notes' times depend on step, start and gate.
    // A bad word is reported under "notes".
    read.Blame("notes", [&] { track.notes = ParseNotes(phrase); });
    return track;
}

} // namespace

Recipe ParseRecipe(std::string_view text)
{
    Recipe recipe;
    Phrase phrase;
    std::vector<json> tracks;
    Reader read(json::parse(text), "");
    read("peak", recipe.peak)("loop", recipe.loop)("room", recipe.room)("step", phrase.step)("tracks", tracks).Finish();
    if (recipe.peak <= 0 || recipe.peak >= 1)
        read.Fail("peak", "must lie between 0 and 1");
    // The reverb divides by this value, so 0 cannot be let through.
    if (recipe.room <= 0)
        read.Fail("room", "must be above 0");

    for (std::size_t i = 0; i < tracks.size(); ++i)
        recipe.tracks.push_back(ReadTrack(Reader(tracks[i], fmt::format("tracks[{}].", i)), phrase));
    return recipe;
}

} // namespace Synth
