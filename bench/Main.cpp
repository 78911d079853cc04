#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int count, char** arguments)
{
    // The setting that the budgets are for, unless the environment asks for another.
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", false);
    setenv("LP_NUM_THREADS", "4", false);

    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
}
