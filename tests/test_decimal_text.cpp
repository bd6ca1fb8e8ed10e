// The exact resistance and the one way numbers are written: every scale a
// marking uses, checked arithmetic at its ends, rounding at each boundary,
// the unit a value is written in.
#include "decimal_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

using namespace kaltrin;

struct ScaleCase {
    std::uint64_t amount;
    int decimals;
    std::optional<std::uint64_t> units;
};

void PrintTo(const ScaleCase &c, std::ostream *os)
{
    *os << c.amount << "e-" << c.decimals;
}

class Scales : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(Scales, HoldEveryMarkingsUnitExactlyOrNothing)
{
    const ScaleCase &c = GetParam();
    const auto value = Resistance::Scaled(c.amount, c.decimals);
    ASSERT_EQ(value.has_value(), c.units.has_value());
    if (!value)
        return;
    EXPECT_EQ(value->units(), *c.units);
    if (c.decimals >= 0 && c.decimals <= Resistance::Decimals) {
        EXPECT_EQ(value->in(c.decimals), c.amount);
    }
}

INSTANTIATE_TEST_SUITE_P(Markings, Scales,
                         ::testing::Values(ScaleCase{47, 2, 4700},         // hundredths: the window's code
                                           ScaleCase{47, 3, 470},          // thousandths: pink, SMD's R047
                                           ScaleCase{102, 4, 102},         // E48's 0,0102 Ω
                                           ScaleCase{4700, 0, 47'000'000}, // whole ohms
                                           ScaleCase{999'000'000'000, 0, 9'990'000'000'000'000}, // 999 ГОм
                                           ScaleCase{1'844'674'407'370'955, 0, 18'446'744'073'709'550'000u},
                                           ScaleCase{1'844'674'407'370'956, 0, std::nullopt}, // past 64 bits
                                           ScaleCase{UINT64_MAX, 0, std::nullopt}, ScaleCase{10, 5, 1},
                                           ScaleCase{15, 5, std::nullopt}, // finer than the unit
                                           ScaleCase{0, 30, 0}, ScaleCase{0, -30, 0}, ScaleCase{1, -30, std::nullopt},
                                           ScaleCase{5, -2, 5'000'000}));

TEST(Resistance, ArithmeticIsCheckedAndAValueIsWholeOnlyWhereItIs)
{
    const Resistance r = *Resistance::Scaled(4701, 3); // 4,701 Ω
    EXPECT_EQ(r.in(3), 4701u);
    EXPECT_EQ(r.in(4), 47010u);
    EXPECT_EQ(r.in(2), std::nullopt);
    EXPECT_EQ(r.in(5), std::nullopt);
    EXPECT_EQ(r.in(-1), std::nullopt);
    const Resistance top = Resistance::FromUnits(UINT64_MAX);
    EXPECT_EQ(top.plus(Resistance::FromUnits(1)), std::nullopt);
    EXPECT_EQ(top.plus(Resistance()), top);
    EXPECT_EQ(LargestMarked.times(1847), std::nullopt);
    EXPECT_EQ(LargestMarked.times(1846)->units(), 18'441'540'000'000'000'000u);
    EXPECT_EQ(LargestMarked.times(0), Resistance());
    EXPECT_LT(SmallestSeriesValue, LargestMarked);
    EXPECT_EQ(SmallestSeriesValue.units(), 100u);
}

struct DecimalCase {
    WideUnsigned numerator, denominator;
    DecimalStyle style;
    const char *text;
};

void PrintTo(const DecimalCase &c, std::ostream *os)
{
    *os << c.text;
}

class Decimals : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimals, AreRoundedHalfAwayFromZeroToTheirPlaces)
{
    const DecimalCase &c = GetParam();
    EXPECT_EQ(DecimalText(c.numerator, c.denominator, c.style), c.text);
}

constexpr WideUnsigned TwoTo64 = WideUnsigned(UINT64_MAX) + 1;

INSTANTIATE_TEST_SUITE_P(
    Rounding, Decimals,
    ::testing::Values(DecimalCase{44, 10, {0}, "4"}, DecimalCase{45, 10, {0}, "5"}, DecimalCase{47, 10, {0}, "5"},
                      DecimalCase{1, 8, {2}, "0,13"}, DecimalCase{1, 8, {3}, "0,125"},
                      DecimalCase{1249, 10000, {2}, "0,12"}, DecimalCase{1, 3, {3}, "0,333"},
                      DecimalCase{2, 3, {3}, "0,667"}, DecimalCase{9995, 1000, {2}, "10"},
                      DecimalCase{9995, 1000, {2, ',', true}, "10,00"}, DecimalCase{1, 2'000'000, {6}, "0,000001"},
                      DecimalCase{1, 2'000'001, {6}, "0"}, DecimalCase{0, 7, {2, ',', true}, "0,00"},
                      DecimalCase{0, 7, {2}, "0"}, DecimalCase{5, 10000, {4, '.'}, "0.0005"},
                      DecimalCase{4700, 1, {3, '.'}, "4700"}));

INSTANTIATE_TEST_SUITE_P(Largest, Decimals,
                         ::testing::Values(DecimalCase{UINT64_MAX, 1, {0}, "18446744073709551615"},
                                           DecimalCase{UINT64_MAX, 10'000, {4}, "1844674407370955,1615"},
                                           DecimalCase{TwoTo64, 1, {0}, "18446744073709551616"},
                                           DecimalCase{TwoTo64 * 10 + 5, 100, {1}, "1844674407370955161,7"},
                                           DecimalCase{TwoTo64 * (TwoTo64 / 4), TwoTo64, {2}, "4611686018427387904"},
                                           DecimalCase{TwoTo64 - 1, TwoTo64, {18}, "1"},
                                           DecimalCase{TwoTo64 - 1, TwoTo64, {20}, "0,99999999999999999995"}));

TEST(Decimals, CarryTheirDirectionWhereAsked)
{
    EXPECT_EQ(SignedDecimalText(true, 21, 10, {1}), "-2,1");
    EXPECT_EQ(SignedDecimalText(false, 63, 10, {1}, true), "+6,3");
    EXPECT_EQ(SignedDecimalText(false, 63, 10, {1}), "6,3");
    // Below, however little: the direction stays when the digits round to 0.
    EXPECT_EQ(SignedDecimalText(true, 1, 1000, {1, ',', true}), "-0,0");
    EXPECT_EQ(SignedDecimalText(true, 0, 1, {1, ',', true}, true), "0,0");
}

struct ResistanceCase {
    std::uint64_t units;
    const char *text, *decimal;
};

void PrintTo(const ResistanceCase &c, std::ostream *os)
{
    *os << c.text;
}

class Resistances : public ::testing::TestWithParam<ResistanceCase> {};

TEST_P(Resistances, AreWrittenExactlyInTheirUnit)
{
    const ResistanceCase &c = GetParam();
    EXPECT_EQ(ResistanceText(Resistance::FromUnits(c.units)), c.text);
    EXPECT_EQ(OhmsDecimal(Resistance::FromUnits(c.units)), c.decimal);
}

INSTANTIATE_TEST_SUITE_P(
    Units, Resistances,
    ::testing::Values(ResistanceCase{0, "0 Ом", "0"}, ResistanceCase{1, "0,0001 Ом", "0.0001"},
                      ResistanceCase{10, "0,001 Ом", "0.001"}, ResistanceCase{100, "0,01 Ом", "0.01"},
                      ResistanceCase{9'999'999, "999,9999 Ом", "999.9999"}, ResistanceCase{10'000'000, "1 кОм", "1000"},
                      ResistanceCase{47'000'000, "4,7 кОм", "4700"},
                      ResistanceCase{47'010'001, "4,7010001 кОм", "4701.0001"},
                      ResistanceCase{10'000'000'000, "1 МОм", "1000000"},
                      ResistanceCase{9'999'999'999'999, "999,9999999999 МОм", "999999999.9999"},
                      ResistanceCase{10'000'000'000'000, "1 ГОм", "1000000000"},
                      ResistanceCase{9'990'000'000'000'000, "999 ГОм", "999000000000"},
                      ResistanceCase{UINT64_MAX, "1844674,4073709551615 ГОм", "1844674407370955.1615"}));

TEST(Resistances, RoundedToPlacesTakeTheUnitOfTheRoundedValue)
{
    EXPECT_EQ(OhmsText(5'439'500, 7'000, 6), "777,071429 Ом");
    EXPECT_EQ(OhmsText(9'999'995, 10'000, 3), "1 кОм"); // 999,9995 Ω
    EXPECT_EQ(OhmsText(9'999'994, 10'000, 3), "999,999 Ом");
    EXPECT_EQ(OhmsText(1, 3, 6), "0,333333 Ом");
}

TEST(Tolerances, AndRangesAreExact)
{
    EXPECT_EQ(ToleranceText(-500), "±5%");
    EXPECT_EQ(ToleranceText(5), "±0,05%");
    EXPECT_EQ(ToleranceText(2000), "±20%");
    EXPECT_EQ(PercentDecimal(25), "0.25");
    const Resistance pink = *Resistance::Scaled(47, 3);
    EXPECT_EQ(RangeText(pink, 500), "0,04465 … 0,04935 Ом");
    const RangeDecimals decimals = RangeDecimalsOf(pink, 500);
    EXPECT_EQ(decimals.low, "0.04465");
    EXPECT_EQ(decimals.high, "0.04935");
    EXPECT_EQ(RangeText(*Resistance::Ohms(1), 20000), "0 … 3 Ом");
    EXPECT_EQ(RangeText(*Resistance::Ohms(999), 20), "997,002 … 1000,998 Ом");
}

} // namespace
