// The colour-code core on its own: every valid code read and written back,
// the E-series tables, values and colour names as people type them, and the
// values the code cannot write.
#include "code_encoding.h"
#include "colour_code.h"
#include "e_series.h"
#include "text_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace kaltrin;

// Calls `visit` with every colour combination that is a valid code of `bands`.
template <typename Visit>
void ForEveryValidCode(int bands, Visit visit)
{
    const auto roles = RolesOf(bands);
    std::vector<int> colours(std::size_t(bands), 0);
    for (;;) {
        bool valid = true;
        for (std::size_t i = 0; i < colours.size(); ++i)
            valid = valid && Offers(roles[i], colours[i]);
        if (valid)
            visit(colours);
        std::size_t i = 0;
        while (i < colours.size() && ++colours[i] == 12)
            colours[i++] = 0;
        if (i == colours.size())
            return;
    }
}

class EveryCode : public ::testing::TestWithParam<int> {};

TEST_P(EveryCode, DecodesAndEncodesBackToTheSameColours)
{
    const int bands = GetParam();
    int codes = 0;
    ForEveryValidCode(bands, [&](const std::vector<int> &colours) {
        ++codes;
        const auto reading = Decode(colours);
        ASSERT_TRUE(std::holds_alternative<Reading>(reading));
        const Reading &r = std::get<Reading>(reading);
        const auto encoded = Encode({r.hundredths, bands, r.tolerance, r.tempCoef});
        ASSERT_TRUE(std::holds_alternative<std::vector<int>>(encoded)) << ReadingText(r);
        ASSERT_EQ(std::get<std::vector<int>>(encoded), colours) << ReadingText(r);
    });
    const int expected[] = {0, 0, 0, 0, 9 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8 * 7};
    EXPECT_EQ(codes, expected[bands]);
}

INSTANTIATE_TEST_SUITE_P(Bands, EveryCode, ::testing::Values(4, 5, 6));

TEST(Decode, TheFirstFaultyBandIsNamed)
{
    const auto fault = std::get<Fault>(Decode(std::vector<int>{4, NoColour, NotAColour, 1}));
    EXPECT_EQ(fault.position, 2);
    EXPECT_TRUE(fault.empty);
    EXPECT_EQ(FaultText(fault), "Не выбран цвет второй полосы");
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{1, 2, 3, 4}))), "Недопустимый цвет первой полосы");
}

struct RangeCase {
    std::vector<int> colours;
    const char *text, *range;
};

TEST(Texts, ReadingAndTheRangeItsToleranceAllows)
{
    const RangeCase cases[] = {
        {{6, 9, 4, 1}, "4,7 кОм ±5%", "4,465 … 4,935 кОм"},
        {{6, 9, 7, 1, 7}, "47,5 Ом ±0,5%", "47,2625 … 47,7375 Ом"},
        {{3, 2, 0, 0}, "0,1 Ом ±10%", "0,09 … 0,11 Ом"},
        {{11, 11, 11, 11, 10, 11}, "999 ГОм ±0,05%, ТКС ±1 ppm/°C", "998,5005 … 999,4995 ГОм"},
        {{3, 2, 2, 2, 3, 3}, "100 Ом ±1%, ТКС ±100 ppm/°C", "99 … 101 Ом"},
    };
    for (const RangeCase &c : cases) {
        const Reading r = std::get<Reading>(Decode(c.colours));
        EXPECT_EQ(ReadingText(r), c.text);
        EXPECT_EQ(RangeText(r), c.range) << c.text;
    }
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
        {"4k7", Series::E3, {}},          {"1", Series::E3, {}},
        {"0.1", Series::E3, {}},          {"10M", Series::E3, {}},
        {"3k3", Series::E6, {Series::E3}}, {"2.7k", Series::E12, {Series::E6}},
        {"27", Series::E12, {}},          {"9.1k", Series::E24, {Series::E12}},
        {"51", Series::E24, {Series::E12}}, {"1.05k", Series::E48, {Series::E24}},
        {"4.75k", Series::E96, {Series::E48}}, {"1.02k", Series::E96, {Series::E48}},
        {"920", Series::E192, {Series::E96}}, {"101", Series::E192, {Series::E96}},
        {"919", std::nullopt, {Series::E192}}, {"4701", std::nullopt, {}},
        {"2.8", Series::E96, {Series::E48}}, {"25", std::nullopt, {Series::E24}},
    };
    for (const SeriesCase &c : cases) {
        const auto value = ParseValue(c.value);
        ASSERT_TRUE(value) << c.value;
        EXPECT_EQ(SmallestSeries(*value), c.smallest) << c.value;
        for (Series s : c.notIn)
            EXPECT_FALSE(InSeries(s, *value)) << c.value << " " << SeriesName(s);
    }
}

struct ValueCase {
    const char *text;
    std::optional<std::uint64_t> hundredths;
};

void PrintTo(const ValueCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class Values : public ::testing::TestWithParam<ValueCase> {};

TEST_P(Values, AreReadAsPeopleWriteThem)
{
    EXPECT_EQ(ParseValue(GetParam().text), GetParam().hundredths);
}

INSTANTIATE_TEST_SUITE_P(Written, Values, ::testing::Values(
    ValueCase{"4700", 470000}, ValueCase{"4.7k", 470000}, ValueCase{"4,7к", 470000},
    ValueCase{"4,7 кОм", 470000}, ValueCase{"4.7 kOhm", 470000}, ValueCase{"4,7 КОМ", 470000},
    ValueCase{"470R", 47000}, ValueCase{"4K7", 470000}, ValueCase{"4k7", 470000},
    ValueCase{"4к7", 470000}, ValueCase{"R47", 47}, ValueCase{"1M0", 100000000},
    ValueCase{"1M", 100000000}, ValueCase{"2М2", 220000000}, ValueCase{"1G", 100000000000},
    ValueCase{"1Г", 100000000000}, ValueCase{"47 Ом", 4700}, ValueCase{"47Ω", 4700},
    ValueCase{"47 ohm", 4700}, ValueCase{"0.01", 1}, ValueCase{"0,10", 10},
    ValueCase{"47.50", 4750}, ValueCase{"4 7", 4700}, ValueCase{"0", 0}));

INSTANTIATE_TEST_SUITE_P(Refused, Values, ::testing::Values(
    ValueCase{"", std::nullopt}, ValueCase{"4k7k", std::nullopt}, ValueCase{"-1", std::nullopt},
    ValueCase{"1e400", std::nullopt}, ValueCase{"0.001", std::nullopt}, ValueCase{"1m", std::nullopt},
    ValueCase{"4,7 мОм", std::nullopt}, ValueCase{"Ом", std::nullopt}, ValueCase{"4.", std::nullopt},
    ValueCase{".5", std::nullopt}, ValueCase{"4.7.1", std::nullopt}, ValueCase{"k", std::nullopt},
    ValueCase{"99999999999999999999", std::nullopt}, ValueCase{"\xFF\xFE", std::nullopt}));

TEST(ColourNames, RussianInAnyCaseWithEForYoAndEnglish)
{
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"Чёрный", 2},   {"чёрный", 2},   {"ЧЁРНЫЙ", 2},   {"черный", 2},   {"Жёлтый", 6},
        {"желтый", 6},   {"зелёный", 7},  {"black", 2},    {"Gray", 10},    {"grey", 10},
        {"purple", 9},   {"violet", 9},   {"GOLD", 1},     {"silver", 0},   {"white", 11},
        {"синий", std::nullopt}, {"", std::nullopt}, {"Черный ", std::nullopt}, {"blak", std::nullopt},
    };
    for (const auto &[name, colour] : cases)
        EXPECT_EQ(ParseColourName(name), colour) << name;
}

TEST(Percent, IsReadInHundredths)
{
    EXPECT_EQ(ParsePercent("5"), 500);
    EXPECT_EQ(ParsePercent("0.5"), 50);
    EXPECT_EQ(ParsePercent("0,25"), 25);
    EXPECT_EQ(ParsePercent("0.050"), 5);
    EXPECT_EQ(ParsePercent("10%"), 1000);
    EXPECT_EQ(ParsePercent("0.001"), std::nullopt);
    EXPECT_EQ(ParsePercent("-5"), std::nullopt);
    EXPECT_EQ(ParsePercent(""), std::nullopt);
}

struct Refusal {
    const char *value;
    int bands, tolerance, tempCoef;
    const char *reason;
};

TEST(Encode, RefusesWhatTheCodeCannotWrite)
{
    const Refusal cases[] = {
        {"4.75k", 4, 500, 0, "номинал не записывается 4 полосами: для 2 цифр номинала нужно больше значащих цифр"},
        {"4701", 5, 100, 0, "номинал не записывается 5 полосами: для 3 цифр номинала нужно больше значащих цифр"},
        {"0.01", 4, 500, 0, "номинал меньше, чем записывает цветной код с 4 полосами"},
        {"0.1", 5, 100, 0, "номинал меньше, чем записывает цветной код с 5 полосами"},
        {"100G", 4, 500, 0, "номинал больше, чем записывает цветной код с 4 полосами"},
        {"0", 4, 500, 0, "нулевое сопротивление цветным кодом не записывается"},
        {"4k7", 4, 300, 0, "нет полосы допуска ±3%"},
        {"4k7", 6, 100, 20, "нет полосы ТКС ±20 ppm/°C"},
        {"4k7", 3, 500, 0, "полос может быть 4, 5 или 6"},
    };
    for (const Refusal &c : cases) {
        const auto encoded = Encode({*ParseValue(c.value), c.bands, c.tolerance, c.tempCoef});
        ASSERT_TRUE(std::holds_alternative<std::string>(encoded)) << c.value;
        EXPECT_EQ(std::get<std::string>(encoded), c.reason) << c.value;
    }
}

TEST(Encode, FourBandsWhenTwoDigitsHoldTheValue)
{
    EXPECT_EQ(DefaultBands(*ParseValue("4k7")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("0.1")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("99G")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("4.75k")), 5);
    EXPECT_EQ(DefaultBands(*ParseValue("100G")), 5);
}

} // namespace
