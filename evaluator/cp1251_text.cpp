// Windows-1251 conversion through the C library's iconv.
#include "cp1251_text.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace {

// One conversion descriptor a thread, opened at its first use and kept.
struct Converter {
    iconv_t cd = iconv_open("CP1251", "UTF-8");
    ~Converter()
    {
        if (cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd);
    }
};

} // namespace

std::string Utf8ToCp1251(std::string_view utf8)
{
    thread_local Converter converter;
    iconv_t cd = converter.cd;
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("Windows-1251 conversion is not available");
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    std::string out(utf8.size(), '\0'); // never longer than its UTF-8 form
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *dst = out.data();
    std::size_t outLeft = out.size();
    const std::size_t rc = iconv(cd, &in, &inLeft, &dst, &outLeft);
    if (rc == static_cast<std::size_t>(-1) || inLeft != 0)
        throw std::runtime_error("text has no Windows-1251 form");
    out.resize(out.size() - outLeft);
    return out;
}
