// What kaltrin-code needs of the system it runs on, apart from the
// commands: its arguments as UTF-8 and the process set up for its writes.
// One file for POSIX systems, one for Windows; nothing else differs.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// Sets the process up before anything is written: on POSIX systems a closed
// pipe ends it as it ends any tool, and the system's reasons come in the
// user's language and in UTF-8; on Windows the console shows UTF-8 and a
// pipe or file gets the bytes unchanged (no SIGPIPE there: a write to a
// closed pipe fails and is reported like any failed write).
void PrepareProcess();
