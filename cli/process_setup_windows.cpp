// kaltrin-code on Windows: the arguments come from the UTF-16 command line,
// whatever the code page; a console is written in UTF-16, pipes and files in
// UTF-8.
#include "process_setup.h"

#include <windows.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>

namespace {

std::string Utf8(const wchar_t *text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(std::size_t(size - 1));
    return out;
}

std::wstring Utf16(const std::string &text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring out(std::size_t(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size);
    return out;
}

// The console behind a stream, if it is one.
HANDLE ConsoleOf(std::FILE *stream)
{
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// A console takes a whole message in UTF-16: writing its UTF-8 bytes one at
// a time, as the C runtime does for a console, shows every Cyrillic letter
// as two wrong ones. Written in pieces that never split a surrogate pair.
bool WriteToConsole(HANDLE console, const std::string &text)
{
    const std::wstring wide = Utf16(text);
    constexpr std::size_t Piece = 8192;
    for (std::size_t at = 0; at < wide.size();) {
        std::size_t count = std::min(Piece, wide.size() - at);
        if (at + count < wide.size() && IS_HIGH_SURROGATE(wide[at + count - 1]))
            --count;
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data() + at, DWORD(count), &written, nullptr) || written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
    }
    return true;
}

} // namespace

std::vector<std::string> ProgramArguments(int, char **)
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    for (int i = 1; arguments && i < count; ++i)
        out.push_back(Utf8(arguments[i]));
    LocalFree(arguments);
    return out;
}

void PrepareProcess()
{
    // A pipe or a file gets the bytes as written, with no "\r" added before
    // "\n".
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

bool WriteText(const std::string &text, std::FILE *stream)
{
    if (text.empty())
        return true;
    if (HANDLE console = ConsoleOf(stream)) {
        std::fflush(stream);
        return WriteToConsole(console, text);
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}
