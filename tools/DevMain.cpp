/*
 * Passes the words after the program's name to the command runner.
 */
#include "tools/DevCommands.h"

#include <vector>

int main(int count, char** arguments)
{
    return Tamberlo::RunDevCommand(std::vector<std::string>(arguments + 1, arguments + count));
}
