// The agreement of a Russian numeral with its noun: "1 полоса", "3 полосы",
// "5 полос", "21 полоса", "11 полос".
#pragma once

#include <string>

namespace kaltrin {

// The noun's form after `n`: `one` (1, 21, 101 …), `few` (2–4, 22–24 …) or
// `many` (0, 5–20, 25–30 …).
inline const char *NounAfter(long long n, const char *one, const char *few, const char *many)
{
    const long long m = n < 0 ? -n : n;
    if (m % 10 == 1 && m % 100 != 11)
        return one;
    if (m % 10 >= 2 && m % 10 <= 4 && (m % 100 < 12 || m % 100 > 14))
        return few;
    return many;
}

// "3 полосы": the number and its noun.
inline std::string Counted(long long n, const char *one, const char *few, const char *many)
{
    return std::to_string(n) + " " + NounAfter(n, one, few, many);
}

} // namespace kaltrin
