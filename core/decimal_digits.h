// Decimal arithmetic the colour code and the SMD codes share: powers of ten
// and a value's significant digits.
#pragma once

#include <cstdint>
#include <optional>

namespace kaltrin {

// 10^n for n = 0..19.
constexpr std::uint64_t PowerOfTen(int n)
{
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// A value as `digits` significant digits times 10^power of its own unit.
struct Significand {
    std::uint64_t digits;
    int power;
};

// The value written with exactly `digits` significant digits (1 to 18), or
// nothing for zero or a value that needs more.
constexpr std::optional<Significand> SplitSignificant(std::uint64_t value, int digits)
{
    if (value == 0)
        return std::nullopt;
    const std::uint64_t low = PowerOfTen(digits - 1), high = low * 10;
    Significand s{value, 0};
    while (s.digits >= high) {
        if (s.digits % 10 != 0)
            return std::nullopt;
        s.digits /= 10;
        ++s.power;
    }
    while (s.digits < low) {
        s.digits *= 10;
        --s.power;
    }
    return s;
}

} // namespace kaltrin
