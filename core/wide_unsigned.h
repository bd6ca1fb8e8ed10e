// Unsigned 128-bit arithmetic for the exact ends of ranges: the compiler's
// own type where it has one (64-bit targets), else two 64-bit halves (32-bit
// targets, such as the 32-bit Windows library). The tests hold the halves
// against the compiler's type wherever both exist.
#pragma once

#include <compare>
#include <cstdint>

namespace kaltrin {

class WideHalves {
public:
    constexpr WideHalves(std::uint64_t low = 0) : Low(low) {}
    constexpr WideHalves(std::uint64_t high, std::uint64_t low) : High(high), Low(low) {}

    explicit constexpr operator std::uint64_t() const { return Low; }
    explicit constexpr operator int() const { return int(Low); }
    constexpr std::uint64_t high() const { return High; }
    constexpr std::uint64_t low() const { return Low; }

    friend constexpr bool operator==(const WideHalves &, const WideHalves &) = default;
    friend constexpr std::strong_ordering operator<=>(const WideHalves &a, const WideHalves &b)
    {
        return a.High != b.High ? a.High <=> b.High : a.Low <=> b.Low;
    }

    friend constexpr WideHalves operator+(const WideHalves &a, const WideHalves &b)
    {
        const std::uint64_t low = a.Low + b.Low;
        return {a.High + b.High + (low < a.Low ? 1 : 0), low};
    }
    friend constexpr WideHalves operator-(const WideHalves &a, const WideHalves &b)
    {
        return {a.High - b.High - (a.Low < b.Low ? 1 : 0), a.Low - b.Low};
    }
    // Modulo 2^128, as the compiler's type multiplies.
    friend constexpr WideHalves operator*(const WideHalves &a, const WideHalves &b)
    {
        WideHalves product = Product(a.Low, b.Low);
        product.High += a.High * b.Low + a.Low * b.High;
        return product;
    }
    friend constexpr WideHalves operator/(const WideHalves &a, const WideHalves &b);
    friend constexpr WideHalves operator%(const WideHalves &a, const WideHalves &b);
    constexpr WideHalves &operator*=(const WideHalves &b) { return *this = *this * b; }
    constexpr WideHalves &operator/=(const WideHalves &b) { return *this = *this / b; }
    constexpr WideHalves &operator%=(const WideHalves &b) { return *this = *this % b; }

private:
    std::uint64_t High = 0, Low = 0;

    // The full 128-bit product of two 64-bit numbers, from 32-bit pieces.
    static constexpr WideHalves Product(std::uint64_t a, std::uint64_t b)
    {
        const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32, b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
        const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
        const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
        return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (p00 & 0xFFFFFFFFu) | middle << 32};
    }

    struct Division;
    static constexpr Division DivMod(const WideHalves &n, const WideHalves &d);
};

struct WideHalves::Division {
    WideHalves quotient, remainder;
};

// Long division a bit at a time; 64-bit division where both fit. A divisor
// of zero divides as the compiler's type does: not at all.
constexpr WideHalves::Division WideHalves::DivMod(const WideHalves &n, const WideHalves &d)
{
    if (n.High == 0 && d.High == 0)
        return {n.Low / d.Low, n.Low % d.Low};
    WideHalves quotient, remainder;
    for (int bit = 127; bit >= 0; --bit) {
        const std::uint64_t next = bit >= 64 ? (n.High >> (bit - 64)) & 1 : (n.Low >> bit) & 1;
        remainder = {remainder.High << 1 | remainder.Low >> 63, remainder.Low << 1 | next};
        if (remainder >= d) {
            remainder = remainder - d;
            if (bit >= 64)
                quotient.High |= std::uint64_t(1) << (bit - 64);
            else
                quotient.Low |= std::uint64_t(1) << bit;
        }
    }
    return {quotient, remainder};
}

constexpr WideHalves operator/(const WideHalves &a, const WideHalves &b)
{
    return WideHalves::DivMod(a, b).quotient;
}

constexpr WideHalves operator%(const WideHalves &a, const WideHalves &b)
{
    return WideHalves::DivMod(a, b).remainder;
}

// The nearest long double, for ranking by size.
constexpr long double Approximately(const WideHalves &w)
{
    return (long double)w.high() * 18446744073709551616.0L + (long double)w.low();
}

#if defined(__SIZEOF_INT128__) && !defined(KALTRIN_WIDE_HALVES)
__extension__ using WideUnsigned = unsigned __int128;
__extension__ constexpr long double Approximately(unsigned __int128 w)
{
    return (long double)w;
}
#else
using WideUnsigned = WideHalves;
#endif

} // namespace kaltrin
