// What kaltrin-code needs of the system it runs on, apart from the
// commands: its arguments as UTF-8 and the process set up for its writes.
// One file for POSIX systems, one for Windows; nothing else differs.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char **argv);

// Sets the process up before anything is written: on POSIX systems a closed
// pipe ends it as it ends any tool, and the system's reasons come in the
// user's language and in UTF-8; on Windows a pipe or file gets the bytes
// unchanged (no SIGPIPE there: a write to a closed pipe fails and is
// reported like any failed write). The console's code pages are left as
// they are.
void PrepareProcess();

// Writes all of `text` (UTF-8) to `stream`; false with errno set when it
// cannot. On Windows a console is written in UTF-16, whatever its code page,
// and anything else gets the UTF-8 bytes.
bool WriteText(const std::string &text, std::FILE *stream);
