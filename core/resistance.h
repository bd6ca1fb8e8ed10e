// A resistance, exactly: a whole number of ten-thousandths of an ohm, the
// one unit every marking and command speaks. It holds the finest value any
// of them writes (pink's ×0,001 and SMD's R001 are thousandths; the
// smallest series values, 0,0100 Ω … 0,0976 Ω, ten-thousandths) and the
// largest, 999 ГОм, with room to spare: 999 ГОм is under 10^16 units, 64
// bits hold 1,8·10^19. Arithmetic is checked: what would not fit is nothing,
// never a value wrapped around.
#pragma once

#include "decimal_digits.h"

#include <compare>
#include <cstdint>
#include <optional>

namespace kaltrin {

class Resistance {
public:
    // The unit is 10^-Decimals Ω.
    static constexpr int Decimals = 4;
    static constexpr std::uint64_t PerOhm = 10'000;

    constexpr Resistance() = default; // 0 Ω

    static constexpr Resistance FromUnits(std::uint64_t units) { return Resistance(units); }
    // `amount` × 10^-decimals Ω for decimals up to Decimals (a negative
    // count multiplies), or nothing where that is finer than the unit or
    // does not fit.
    static constexpr std::optional<Resistance> Scaled(std::uint64_t amount, int decimals)
    {
        if (decimals > Decimals) {
            if (decimals - Decimals > 19)
                return amount == 0 ? std::optional<Resistance>(Resistance()) : std::nullopt;
            const std::uint64_t divisor = PowerOfTen(decimals - Decimals);
            if (amount % divisor != 0)
                return std::nullopt;
            return Resistance(amount / divisor);
        }
        return Resistance(amount).times(PowerOfTen(Decimals - decimals), Decimals - decimals);
    }
    static constexpr std::optional<Resistance> Ohms(std::uint64_t ohms) { return Scaled(ohms, 0); }

    constexpr std::uint64_t units() const { return Units; }
    constexpr bool isZero() const { return Units == 0; }
    // The value in 10^-decimals Ω (0 ≤ decimals ≤ Decimals), where it is a
    // whole number there.
    constexpr std::optional<std::uint64_t> in(int decimals) const
    {
        if (decimals < 0 || decimals > Decimals || Units % PowerOfTen(Decimals - decimals) != 0)
            return std::nullopt;
        return Units / PowerOfTen(Decimals - decimals);
    }
    constexpr bool wholeIn(int decimals) const { return in(decimals).has_value(); }

    constexpr std::optional<Resistance> plus(Resistance other) const
    {
        if (Units > UINT64_MAX - other.Units)
            return std::nullopt;
        return Resistance(Units + other.Units);
    }
    constexpr std::optional<Resistance> times(std::uint64_t factor) const
    {
        if (factor != 0 && Units > UINT64_MAX / factor)
            return std::nullopt;
        return Resistance(Units * factor);
    }

    friend constexpr bool operator==(Resistance, Resistance) = default;
    friend constexpr std::strong_ordering operator<=>(Resistance, Resistance) = default;

private:
    std::uint64_t Units = 0;

    constexpr explicit Resistance(std::uint64_t units) : Units(units) {}
    // `times` for a factor of 10^power, where power may be past 19.
    constexpr std::optional<Resistance> times(std::uint64_t factor, int power) const
    {
        if (power > 19)
            return Units == 0 ? std::optional<Resistance>(Resistance()) : std::nullopt;
        return times(factor);
    }
};

// The largest value a marking writes, and so any command reads: 999 ГОм.
inline constexpr Resistance LargestMarked = *Resistance::Ohms(999'000'000'000);
// The smallest value of a series: 0,01 Ω.
inline constexpr Resistance SmallestSeriesValue = *Resistance::Scaled(1, 2);

} // namespace kaltrin
