// kaltrin-code on POSIX systems: the arguments are the bytes given, the
// locale the user's.
#include "process_setup.h"

#include <clocale>
#include <csignal>
#include <cstring>
#include <langinfo.h>

std::vector<std::string> ProgramArguments(int argc, char **argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

void PrepareProcess()
{
    // A closed pipe ends the program as it ends any tool, whatever the
    // parent left set; the system's reasons in the user's language.
    std::signal(SIGPIPE, SIG_DFL);
    std::setlocale(LC_MESSAGES, "");
    // The system's reasons are written in the character set of LC_CTYPE,
    // and the program writes UTF-8: the user's own where it is UTF-8, else
    // C.UTF-8 (with "C" the C library transliterates Russian reasons).
    if (!std::setlocale(LC_CTYPE, "") || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool WriteText(const std::string &text, std::FILE *stream)
{
    return text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}
