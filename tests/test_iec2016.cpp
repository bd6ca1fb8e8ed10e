// Reading colour codes by IEC 60062:2016's table, pinned to its literal
// meanings, and where it agrees with the window's.
#include "colour_code.h"
#include "core_arrangements.h"
#include "iec2016.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace kaltrin;
using namespace kaltrin::colour;

// The 2016 table's own meanings, as IEC 60062:2016's Table 1 gives them, and
// the codes they make, counted from these literal lists.
TEST(Iec2016, HasTheStandardsMeanings)
{
    // silver gold black brown red orange yellow green blue violet grey white pink
    const int tolerances[13] = {1000, 500, 0, 100, 200, 5, 2, 50, 25, 10, 1, 0, 0};
    const int tempCoefs[13] = {0, 0, 250, 100, 50, 15, 25, 20, 10, 5, 1, 0, 0};
    for (int colour = 0; colour < 13; ++colour) {
        const auto read =
            Decode2016(std::vector<int>{Brown, Black, Black, Brown, Brown, colour}); // 100 Ω ±1%, the coefficient
        const auto tolerance = Decode2016(std::vector<int>{Brown, Black, Black, colour});
        EXPECT_EQ(tolerance ? tolerance->tolerance : 0, tolerances[colour]) << colour;
        EXPECT_EQ(read ? read->tempCoef : 0, tempCoefs[colour]) << colour;
    }
    for (int bands : {4, 5, 6}) {
        int read2016 = 0;
        ForEveryArrangement(bands, 13,
                            [&](const std::vector<int> &colours) { read2016 += Decode2016(colours) ? 1 : 0; });
        // 9 first digits, 10 digits, 13 multipliers, 10 tolerances, 9 coefficients.
        const int expected = bands == 4   ? 9 * 10 * 13 * 10
                             : bands == 5 ? 9 * 10 * 10 * 13 * 10
                                          : 9 * 10 * 10 * 13 * 10 * 9;
        EXPECT_EQ(read2016, expected) << bands;
    }
    const auto example = Decode2016(std::vector<int>{Yellow, Violet, Black, Brown, Brown, Green});
    ASSERT_TRUE(example);
    EXPECT_EQ(ReadingText(*example), "4,7 кОм ±1%, ТКС ±20 ppm/°C");
    const auto pink = Decode2016(std::vector<int>{Yellow, Violet, Pink, Gold});
    ASSERT_TRUE(pink);
    EXPECT_EQ(ReadingText(*pink), "0,047 Ом ±5%");
    EXPECT_EQ(RangeText(*pink), "0,04465 … 0,04935 Ом");
    EXPECT_FALSE(Decode2016(std::vector<int>{Pink, Violet, Black, Gold}));
    EXPECT_FALSE(Decode2016(std::vector<int>{Black}));
}

// Where both tables have a meaning for every band, they agree but for grey's
// tolerance and white's coefficient.
TEST(Iec2016, AgreesWithTheWindowElsewhere)
{
    ForEveryArrangement(6, 12, [](const std::vector<int> &colours) {
        const auto window = Decode(colours);
        const auto iec = Decode2016(colours);
        if (const auto *r = std::get_if<Reading>(&window); r && colours[4] != Grey && colours[5] != White) {
            ASSERT_TRUE(iec);
            EXPECT_EQ(iec->value, r->value);
            EXPECT_EQ(iec->tolerance, r->tolerance);
            EXPECT_EQ(iec->tempCoef, r->tempCoef);
        }
    });
}

} // namespace
