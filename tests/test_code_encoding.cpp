// Writing values as colour codes: every valid code read and written back,
// and the values a code cannot write.
#include "code_encoding.h"
#include "colour_code.h"
#include "core_arrangements.h"
#include "text_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace kaltrin;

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
        const auto encoded = Encode({r.value, bands, r.tolerance, r.tempCoef});
        ASSERT_TRUE(std::holds_alternative<std::vector<int>>(encoded)) << ReadingText(r);
        ASSERT_EQ(std::get<std::vector<int>>(encoded), colours) << ReadingText(r);
    });
    const int expected[] = {0, 1, 0, 9 * 10 * 12, 9 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8 * 7};
    EXPECT_EQ(codes, expected[bands]);
}

INSTANTIATE_TEST_SUITE_P(Bands, EveryCode, ::testing::Values(1, 3, 4, 5, 6));

struct Refusal {
    const char *value;
    int bands, tolerance, tempCoef;
    EncodeError error;
    const char *reason, *neutral; // naming the band count, and not
};

TEST(Encode, RefusesWhatTheCodeCannotWrite)
{
    const Refusal cases[] = {
        {"4.75k", 4, 500, 0, EncodeError::TooManyDigits, "4,75 кОм требует трёх значащих цифр, а 4 полосы пишут две",
         "4,75 кОм требует трёх значащих цифр, а цветной код пишет не больше трёх"},
        {"4701", 5, 100, 0, EncodeError::TooManyDigits, "4,701 кОм требует четырёх значащих цифр, а 5 полос пишут три",
         "4,701 кОм требует четырёх значащих цифр, а цветной код пишет не больше трёх"},
        {"0.01", 4, 500, 0, EncodeError::TooFine, "0,01 Ом мельче, чем пишут 4 полосы (наименьший множитель ×0,01)",
         "0,01 Ом меньше наименьшего номинала цветного кода, 0,1 Ом"},
        {"0.1", 5, 100, 0, EncodeError::TooFine, "0,1 Ом мельче, чем пишут 5 полос (наименьший множитель ×0,01)",
         "0,1 Ом меньше наименьшего номинала цветного кода, 0,1 Ом"},
        {"100G", 4, 500, 0, EncodeError::TooLarge, "100 ГОм больше, чем пишут 4 полосы (наибольший множитель ×1 Г)",
         "100 ГОм больше наибольшего номинала цветного кода, 999 ГОм"},
        {"0", 4, 500, 0, EncodeError::Zero, "0 Ом пишется одной чёрной полосой (перемычка)",
         "0 Ом пишется одной чёрной полосой (перемычка)"},
        {"1", 1, 0, 0, EncodeError::OneBandNotZero, "одной полосой пишется только 0 Ом (перемычка)",
         "одной полосой пишется только 0 Ом (перемычка)"},
        {"4k7", 3, 500, 0, EncodeError::ThreeBandTolerance, "у трёх полос нет полосы допуска: их допуск всегда ±20%",
         "у трёх полос нет полосы допуска: их допуск всегда ±20%"},
        {"4k7", 4, 300, 0, EncodeError::NoTolerance, "нет полосы допуска ±3%", "нет полосы допуска ±3%"},
        {"4k7", 6, 100, 20, EncodeError::NoTempCoef, "нет полосы ТКС ±20 ppm/°C", "нет полосы ТКС ±20 ppm/°C"},
        {"4k7", 2, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6",
         "полос может быть 1, 3, 4, 5 или 6"},
        {"4k7", 7, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6",
         "полос может быть 1, 3, 4, 5 или 6"},
        {"0", 7, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6",
         "полос может быть 1, 3, 4, 5 или 6"},
    };
    for (const Refusal &c : cases) {
        const EncodeRequest request{*ParseValue(c.value), c.bands, c.tolerance, c.tempCoef};
        const auto encoded = Encode(request);
        ASSERT_TRUE(std::holds_alternative<EncodeError>(encoded)) << c.value;
        EXPECT_EQ(std::get<EncodeError>(encoded), c.error) << c.value;
        EXPECT_EQ(EncodeErrorText(c.error, request), c.reason) << c.value;
        EXPECT_EQ(EncodeErrorText(c.error, request, false), c.neutral) << c.value;
    }
}

TEST(Encode, FourBandsWhenTwoDigitsHoldTheValue)
{
    EXPECT_EQ(DefaultBands(*ParseValue("4k7")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("0.1")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("99G")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("4.75k")), 5);
    EXPECT_EQ(DefaultBands(*ParseValue("100G")), 5);
    EXPECT_EQ(DefaultBands(*ParseValue("0.01")), 5);
    // Zero returns at once, as the one black band: no count of digits reaches it.
    EXPECT_EQ(DefaultBands(Resistance()), 1);
    EXPECT_EQ(SignificantDigits(Resistance()), 0);
    EXPECT_EQ(SignificantDigits(*ParseValue("4k75")), 3);
}

} // namespace
