// SMD resistor markings: every three- and four-digit and EIA-96 code read
// and written back, and what is no code.
#include "e_series.h"
#include "smd_code.h"
#include "text_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace kaltrin;

// Every three- and four-digit code (without a leading zero, which writes
// nothing a shorter code does not) reads back to itself.
TEST(Smd, EveryDigitCodeRoundTrips)
{
    for (int width : {3, 4}) {
        for (int n = width == 3 ? 100 : 1000; n < (width == 3 ? 1000 : 10000); ++n) {
            const std::string code = std::to_string(n);
            const auto readings = DecodeSmd(code);
            ASSERT_EQ(readings.size(), 1u) << code;
            EXPECT_EQ(readings[0].kind, width == 3 ? SmdKind::ThreeDigit : SmdKind::FourDigit) << code;
            const SmdCodes codes = EncodeSmd(readings[0].value);
            const auto &written = width == 3 ? codes.threeDigit : codes.fourDigit;
            EXPECT_EQ(written, std::vector<std::string>{code}) << code;
        }
    }
}

// Every EIA-96 code, 96 values by every multiplier letter, reads as its E96
// value and, where hundredths hold it, is written back with the letter's
// first spelling (Y for R, X for S, B for H), Z's thousandths too.
TEST(Smd, EveryEia96CodeRoundTrips)
{
    const std::pair<char, const char *> letters[] = {{'Z', "Z"}, {'Y', "Y"}, {'R', "Y"}, {'X', "X"},
                                                     {'S', "X"}, {'A', "A"}, {'B', "B"}, {'H', "B"},
                                                     {'C', "C"}, {'D', "D"}, {'E', "E"}, {'F', "F"}};
    const auto e96 = SeriesValues(Series::E96);
    for (int index = 1; index <= 96; ++index) {
        for (const auto &[letter, written] : letters) {
            const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
            const auto readings = DecodeSmd(number + letter);
            const auto eia = std::find_if(readings.begin(), readings.end(),
                                          [](const SmdReading &r) { return r.kind == SmdKind::Eia96; });
            ASSERT_NE(eia, readings.end()) << number << letter;
            EXPECT_EQ(eia->tolerance, 100);
            std::uint64_t significand = eia->value.units();
            while (significand >= 1000)
                significand /= 10;
            EXPECT_EQ(int(significand), e96[std::size_t(index - 1)]) << number << letter;
            // An R is also the decimal point: "10R" is 10 Ω too.
            EXPECT_EQ(readings.size(), letter == 'R' ? 2u : 1u) << number << letter;
            EXPECT_EQ(EncodeSmd(eia->value).eia96, std::vector<std::string>{number + written}) << number << letter;
        }
    }
    EXPECT_TRUE(DecodeSmd("97A").empty());
    EXPECT_TRUE(DecodeSmd("00A").empty());
}

TEST(Smd, ZeroRAndWhatIsNoCode)
{
    for (const char *zero : {"0", "00", "000", "0000", "0R", "R00"}) {
        const auto readings = DecodeSmd(zero);
        ASSERT_EQ(readings.size(), 1u) << zero;
        EXPECT_EQ(readings[0].kind, SmdKind::ZeroLink) << zero;
    }
    const auto ohms = [](const char *text) { return *ParseValue(text, 4); };
    EXPECT_EQ(DecodeSmd("4r7")[0].value, ohms("4.7"));
    EXPECT_EQ(DecodeSmd("R47")[0].value, ohms("0.47"));
    EXPECT_EQ(DecodeSmd("47R5")[0].value, ohms("47.5"));
    EXPECT_EQ(DecodeSmd("01Z")[0].value, ohms("0.1"));
    EXPECT_EQ(EncodeSmd(Resistance()).zero, (std::vector<std::string>{"0", "000"}));
    EXPECT_EQ(EncodeSmd(ohms("4.7")).threeDigit, std::vector<std::string>{"4R7"});
    EXPECT_EQ(EncodeSmd(ohms("47.5")).fourDigit, std::vector<std::string>{"47R5"});
    EXPECT_EQ(EncodeSmd(ohms("0.012")).fourDigit, std::vector<std::string>{"R012"});
    for (const char *none : {"4.701k", "0.0125"}) {
        const SmdCodes codes = EncodeSmd(ohms(none));
        EXPECT_TRUE(codes.zero.empty() && codes.threeDigit.empty() && codes.fourDigit.empty() && codes.eia96.empty())
            << none;
    }
    for (const char *none : {"", "12345", "4R7R", "ABC", "1-2", "R", "047", "001", "0470", "0001"})
        EXPECT_TRUE(DecodeSmd(none).empty()) << none;
    EXPECT_NE(SmdRefusalText("047"), "");
    EXPECT_EQ(SmdRefusalText("ABC"), "");
}

} // namespace
