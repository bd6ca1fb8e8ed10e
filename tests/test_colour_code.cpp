// Reading colour codes by the window's table: zero-ohm links, three bands,
// faults, and the texts of a reading and its range.
#include "colour_code.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace kaltrin;
using namespace kaltrin::colour;

TEST(Decode, OneBlackBandIsAZeroOhmLinkAndThreeBandsHaveTwentyPercent)
{
    const auto zero = std::get<Reading>(Decode(std::vector<int>{Black}));
    EXPECT_TRUE(zero.value.isZero());
    EXPECT_EQ(ReadingText(zero), "0 Ом (перемычка)");
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{Red}))), "Недопустимый цвет первой полосы");
    const auto three = std::get<Reading>(Decode(std::vector<int>{Yellow, Violet, Red}));
    EXPECT_EQ(ReadingText(three), "4,7 кОм ±20%");
    EXPECT_EQ(RangeText(three), "3,76 … 5,64 кОм");
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{Yellow, Violet, NoColour}))),
              "Не выбран цвет третьей полосы");
}

TEST(Decode, AnyOtherCountOfColoursIsAFault)
{
    for (std::size_t count : {0u, 2u, 7u, 12u}) {
        const std::vector<int> colours(count, 4);
        const auto reading = Decode(colours);
        ASSERT_TRUE(std::holds_alternative<Fault>(reading)) << count;
        EXPECT_TRUE(std::get<Fault>(reading).wrongCount) << count;
        EXPECT_EQ(FaultText(std::get<Fault>(reading)), "Цветов полос должно быть 1, 3, 4, 5 или 6") << count;
    }
    EXPECT_EQ(FaultText(Fault{9, true}), "Цветов полос должно быть 1, 3, 4, 5 или 6");
}

TEST(Decode, TheFirstFaultyBandIsNamed)
{
    const auto fault = std::get<Fault>(Decode(std::vector<int>{Red, NoColour, NotAColour, Gold}));
    EXPECT_EQ(fault.position, 2);
    EXPECT_TRUE(fault.empty);
    EXPECT_EQ(FaultText(fault), "Не выбран цвет второй полосы");
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{Gold, Black, Brown, Red}))),
              "Недопустимый цвет первой полосы");
}

struct RangeCase {
    std::vector<int> colours;
    const char *text, *range;
};

TEST(Texts, ReadingAndTheRangeItsToleranceAllows)
{
    const RangeCase cases[] = {
        {{Yellow, Violet, Red, Gold}, "4,7 кОм ±5%", "4,465 … 4,935 кОм"},
        {{Yellow, Violet, Green, Gold, Green}, "47,5 Ом ±0,5%", "47,2625 … 47,7375 Ом"},
        {{Brown, Black, Silver, Silver}, "0,1 Ом ±10%", "0,09 … 0,11 Ом"},
        {{White, White, White, White, Grey, White}, "999 ГОм ±0,05%, ТКС ±1 ppm/°C", "998,5005 … 999,4995 ГОм"},
        {{Brown, Black, Black, Black, Brown, Brown}, "100 Ом ±1%, ТКС ±100 ppm/°C", "99 … 101 Ом"},
    };
    for (const RangeCase &c : cases) {
        const Reading r = std::get<Reading>(Decode(c.colours));
        EXPECT_EQ(ReadingText(r), c.text);
        EXPECT_EQ(RangeText(r), c.range) << c.text;
    }
}

TEST(Texts, TheRangeIsExactForTheLargestValuesAndTolerances)
{
    // Far beyond any marking, where the ends no longer fit in 64 bits.
    const Reading large{Resistance::FromUnits(999'999'999'999'999'999), 500, 0};
    EXPECT_EQ(ReadingText(large), "99999,9999999999999 ГОм ±5%");
    EXPECT_EQ(RangeText(large), "94999,999999999999905 … 104999,999999999999895 ГОм");
    EXPECT_EQ(RangeText(Reading{Resistance::FromUnits(UINT64_MAX), 2'000'000'000, 0}),
              "0 … 368936726148,5984032551615 ГОм");
    EXPECT_EQ(RangeText(Reading{*Resistance::Ohms(1), 20000, 0}), "0 … 3 Ом");
}

} // namespace
