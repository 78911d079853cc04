/*
 * Turns a JSON recipe into a WAV file in one pass: read whole, parse, mix, encode, write.
 * Exceptions become one line on stderr and exit code 1; a wrong argument count gives 2.
 */
#include "synth/Mixdown.h"
#include "synth/Wav.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

int main(int count, char** arguments)
{
    if (count != 3)
    {
        fmt::print(stderr, "Usage: tamberlo-synth RECIPE.json SOUND.wav\n");
        return 2;
    }
    try
    {
        std::ifstream file(arguments[1]);
        std::ostringstream recipe;
        // Inserting a buffer that yields no characters sets the fail bit, so an empty file is
        // refused like a missing one.
        if (!(recipe << file.rdbuf()))
            throw std::runtime_error("cannot be read");

        const std::string wav = Synth::EncodeWav(Synth::Mixdown(Synth::ParseRecipe(recipe.str())));
        // The flush is part of the condition so that an error while writing out the buffer is
        // noticed too.
        if (!(std::ofstream(arguments[2], std::ios::binary) << wav << std::flush))
            throw std::runtime_error(fmt::format("cannot write {}", arguments[2]));
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", arguments[1], error.what());
        return 1;
    }
}
