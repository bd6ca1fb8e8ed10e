// kaltrin-code: the colour code of resistors from the command line.
#include "code_commands.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const CommandResult result = RunKaltrinCode(std::vector<std::string>(argv + 1, argv + argc));
    std::fputs(result.out.c_str(), stdout);
    std::fputs(result.err.c_str(), stderr);
    return result.status;
}
