// kaltrin-code: the colour code of resistors from the command line.
#include "code_commands.h"
#include "process_setup.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char **argv)
{
    PrepareProcess();

    CommandResult result;
    try {
        result = RunKaltrinCode(ProgramArguments(argc, argv));
    } catch (const std::exception &e) {
        // No failure may end the program unreported, or as success.
        result = {"", std::string("kaltrin-code: внутренняя ошибка: ") + e.what() + "\n", 1};
    }
    int status = result.status;
    // Standard output is closed here, as coreutils' close_stdout does, so
    // that a write the C library held back until exit is checked too.
    errno = 0;
    const bool written = WriteText(result.out, stdout) && std::fflush(stdout) == 0;
    const int writeError = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (!written || !closed) {
        const int reason = !written ? writeError : errno;
        const std::string why = std::string("kaltrin-code: ошибка записи в стандартный вывод: ") +
                                (reason != 0 ? std::strerror(reason) : "неизвестная причина") + "\n";
        WriteText(why, stderr);
        status = 1;
    }
    if (!WriteText(result.err, stderr) || std::fflush(stderr) != 0)
        status = 1;
    return status;
}
