// What kaltrin-code does with its arguments, apart from the process: the
// text for standard output and standard error, and the exit status.
#pragma once

#include <string>
#include <vector>

struct CommandResult {
    std::string out; // UTF-8
    std::string err;
    int status = 0; // 0 done, 1 failed, 2 wrong usage
};

// `args` are the arguments after the program's name.
CommandResult RunKaltrinCode(const std::vector<std::string> &args);
