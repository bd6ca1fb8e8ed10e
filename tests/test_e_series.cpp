// The E-series tables (IEC 60063): their counts and nesting, the smallest
// series of a value, and the nearest values.
#include "e_series.h"
#include "text_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace kaltrin;

// A value in the resistance's own unit, and one as people write it.
Resistance U(std::uint64_t units)
{
    return Resistance::FromUnits(units);
}
Resistance Ohms(const char *text)
{
    return *ParseValue(text, Resistance::Decimals);
}

TEST(Series, TablesHaveTheStandardsCountsAndNest)
{
    const std::size_t counts[] = {3, 6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < AllSeries.size(); ++i) {
        const auto values = SeriesValues(AllSeries[i]);
        EXPECT_EQ(values.size(), counts[i]) << SeriesName(AllSeries[i]);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << SeriesName(AllSeries[i]);
    }
    // Each series of a kind is every second value of the next.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) {
        const auto small = SeriesValues(AllSeries[i]);
        const auto large = SeriesValues(AllSeries[i + 1]);
        for (std::size_t k = 0; k < small.size(); ++k)
            EXPECT_EQ(small[k], large[2 * k]) << SeriesName(AllSeries[i]) << " " << k;
    }
}

struct SeriesCase {
    const char *value;
    std::optional<Series> smallest;
    std::vector<Series> notIn;
};

TEST(Series, SmallestSeriesOfKnownValues)
{
    const SeriesCase cases[] = {
        {"4k7", Series::E3, {}},
        {"1", Series::E3, {}},
        {"0.1", Series::E3, {}},
        {"10M", Series::E3, {}},
        {"3k3", Series::E6, {Series::E3}},
        {"2.7k", Series::E12, {Series::E6}},
        {"27", Series::E12, {}},
        {"9.1k", Series::E24, {Series::E12}},
        {"51", Series::E24, {Series::E12}},
        {"1.05k", Series::E48, {Series::E24}},
        {"4.75k", Series::E96, {Series::E48}},
        {"1.02k", Series::E96, {Series::E48}},
        {"920", Series::E192, {Series::E96}},
        {"101", Series::E192, {Series::E96}},
        {"919", std::nullopt, {Series::E192}},
        {"4701", std::nullopt, {}},
        {"2.8", Series::E96, {Series::E48}},
        {"25", std::nullopt, {Series::E24}},
    };
    for (const SeriesCase &c : cases) {
        const auto value = ParseValue(c.value);
        ASSERT_TRUE(value) << c.value;
        EXPECT_EQ(SmallestSeries(*value), c.smallest) << c.value;
        for (Series s : c.notIn)
            EXPECT_FALSE(InSeries(s, *value)) << c.value << " " << SeriesName(s);
    }
}

TEST(Series, EveryValueOfASeriesIsItsOwnNearest)
{
    for (Series series : AllSeries) {
        const auto values = SeriesValues(series);
        // From the first decade, 0,01 Ω (100 units), up.
        const std::uint64_t first = values.front() >= 100 ? 1u : 10u;
        for (std::uint64_t decade : {first, first * 100u, first * 1000000u, first * 10000000000u}) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::uint64_t value = std::uint64_t(values[i]) * decade;
                EXPECT_TRUE(NearestInSeries(series, U(value)).exact) << SeriesName(series) << " " << value;
                // Between it and the next value: both neighbours, nothing in between.
                const std::uint64_t next = i + 1 < values.size() ? std::uint64_t(values[i + 1]) * decade
                                                                 : std::uint64_t(values[0]) * decade * 10;
                if (next - value < 2)
                    continue;
                const Neighbours middle = NearestInSeries(series, U((value + next) / 2));
                EXPECT_FALSE(middle.exact);
                EXPECT_EQ(middle.below, U(value)) << SeriesName(series) << " " << value;
                EXPECT_EQ(middle.above, U(next)) << SeriesName(series) << " " << value;
            }
        }
    }
    const Neighbours tiny = NearestInSeries(Series::E24, U(5));
    EXPECT_EQ(tiny.below, std::nullopt);
    EXPECT_EQ(tiny.above, Ohms("0.01"));
    // 0,5 Ω lies between E96's 0,499 and 0,511 Ω.
    const Neighbours half = NearestInSeries(Series::E96, Ohms("0.5"));
    EXPECT_EQ(half.below, Ohms("0.499"));
    EXPECT_EQ(half.above, Ohms("0.511"));
    EXPECT_EQ(ParseSeries("e96"), Series::E96);
    EXPECT_EQ(ParseSeries("E192"), Series::E192);
    EXPECT_EQ(ParseSeries("E7"), std::nullopt);
    EXPECT_EQ(ParseSeries(""), std::nullopt);
}

// The series' values run from 0,01 Ω to 999 ГОм: outside, a value whose
// digits are a series' is in none, and the last value has none above.
TEST(Series, ValuesEndAtTheSmallestAndLargestMarkedValues)
{
    for (Series series : AllSeries) {
        const auto values = SeriesValues(series);
        const std::uint64_t topDecade = (values.front() >= 100 ? 1u : 10u) * 10'000'000'000'000u;
        for (std::size_t i = 0; i + 1 < values.size(); ++i) {
            const std::uint64_t value = std::uint64_t(values[i]) * topDecade;
            const Neighbours middle = NearestInSeries(series, U(value + 1));
            EXPECT_EQ(middle.below, U(value)) << SeriesName(series);
            EXPECT_EQ(middle.above, U(std::uint64_t(values[i + 1]) * topDecade)) << SeriesName(series);
        }
        const std::uint64_t last = std::uint64_t(values.back()) * topDecade;
        EXPECT_TRUE(NearestInSeries(series, U(last)).exact) << SeriesName(series);
        const Neighbours beyond = NearestInSeries(series, LargestMarked);
        EXPECT_FALSE(beyond.exact);
        EXPECT_EQ(beyond.below, U(last)) << SeriesName(series);
        EXPECT_EQ(beyond.above, std::nullopt) << SeriesName(series);
        // 0,0047 Ω has E3's digits and is in no series.
        const Neighbours below = NearestInSeries(series, Ohms("0.0047"));
        EXPECT_FALSE(below.exact) << SeriesName(series);
        EXPECT_EQ(below.below, std::nullopt);
        EXPECT_EQ(below.above, SmallestSeriesValue);
    }
    EXPECT_FALSE(InSeries(Series::E3, Ohms("0.001")));
    EXPECT_TRUE(InSeries(Series::E3, Ohms("0.01")));
    EXPECT_EQ(SmallestSeries(Ohms("0.0047")), std::nullopt);
    EXPECT_EQ(SmallestSeries(Ohms("0.047")), Series::E3);
    EXPECT_TRUE(InSeries(Series::E3, Ohms("470G")));
    EXPECT_FALSE(InSeries(Series::E3, *Resistance::Ohms(1'000'000'000'000))); // 1 ТОм
}

TEST(Series, NamesAndTablesForAnySeriesValue)
{
    const auto unknown = static_cast<Series>(42);
    EXPECT_STREQ(SeriesName(unknown), "");
    EXPECT_TRUE(SeriesValues(unknown).empty());
    EXPECT_FALSE(InSeries(unknown, Ohms("4.7k")));
    EXPECT_FALSE(InSeries(Series::E3, Resistance()));
}

} // namespace
