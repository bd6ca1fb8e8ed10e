// The colour-code core on its own: every valid code read and written back,
// the E-series tables, values and colour names as people type them, strict
// UTF-8, the values the code cannot write, and answers for every input a
// caller can give.
#include "code_encoding.h"
#include "colour_code.h"
#include "e_series.h"
#include "smd_code.h"
#include "iec2016.h"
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
    // The search walks every tuple of the colours 0 to 11 and lets Offers decide band by band.
    // Colour 12, the pink of the 2016 table, stays out because this is the walk for Decode, not
    // Decode2016.
    const auto roles = RolesOf(bands);
    // All zeros is the first tuple. Six bands make 12^6 = 2,985,984 tuples, so the walk has to
    // stay cheap per step.
    std::vector<int> colours(std::size_t(bands), 0);
    for (;;) {
        bool valid = true;
        for (std::size_t i = 0; i < colours.size(); ++i)
            valid = valid && Offers(roles[i], colours[i]);
        // The visitor gets a reference to the working vector, which changes on the next step; it
        // must copy the colours if it wants to keep them.
        if (valid)
            visit(colours);
        // Counts like an odometer whose wheel 0 turns fastest: a wheel that reaches 12 goes back
        // to 0 and carries into the next. {11, 0, 3} becomes {0, 1, 3}. When the last wheel
        // carries too, i equals the size and the walk is over.
        std::size_t i = 0;
        while (i < colours.size() && ++colours[i] == 12)
            colours[i++] = 0;
        if (i == colours.size())
            return;
    }
}

// The parameter is the band count, so a failure names the count it came from.
class EveryCode : public ::testing::TestWithParam<int> {};

// Coming back to the very same colours also shows that no two valid codes of one band count mean
// the same thing: Encode could return only one of them. The first digit is never 0, which is what
// keeps the writing of a value unique.
TEST_P(EveryCode, DecodesAndEncodesBackToTheSameColours)
{
    const int bands = GetParam();
    int codes = 0;
    // A failed ASSERT inside this lambda leaves the lambda only. The walk goes on with the next
    // code, and the count is still complete because it is raised before the first check.
    ForEveryValidCode(bands, [&](const std::vector<int> &colours) {
        ++codes;
        const auto reading = Decode(colours);
        ASSERT_TRUE(std::holds_alternative<Reading>(reading));
        const Reading &r = std::get<Reading>(reading);
        // The band count has to be passed along, since the value alone does not fix it: 4,7 кОм
        // can be written with three bands as well as with four.
        const auto encoded = Encode({r.hundredths, bands, r.tolerance, r.tempCoef});
        ASSERT_TRUE(std::holds_alternative<std::vector<int>>(encoded)) << ReadingText(r);
        ASSERT_EQ(std::get<std::vector<int>>(encoded), colours) << ReadingText(r);
    });
    // Indexed by band count; 0 and 2 are fillers that no instance uses. The factors are 9 first
    // digits, 10 further digits, 12 multipliers, 8 tolerances and 7 coefficients, so four bands
    // give 8,640 codes and six give 604,800. Without this count the round trip would still pass if
    // Offers wrongly turned codes away.
    const int expected[] = {0, 1, 0, 9 * 10 * 12, 9 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8, 9 * 10 * 10 * 12 * 8 * 7};
    EXPECT_EQ(codes, expected[bands]);
}

// Two is left out because no code has two bands; AnyOtherCountOfColoursIsAFault covers it.
INSTANTIATE_TEST_SUITE_P(Bands, EveryCode, ::testing::Values(1, 3, 4, 5, 6));

// Colours are numbered from silver 0 and gold 1, so a digit is its colour less 2: {6, 9, 4} is 4,
// 7 and ×100, or 4700 Ω. Twenty percent of that is 940 Ω, which gives 3760 to 5640 Ω.
TEST(Decode, OneBlackBandIsAZeroOhmLinkAndThreeBandsHaveTwentyPercent)
{
    const auto zero = std::get<Reading>(Decode(std::vector<int>{2}));
    EXPECT_EQ(zero.hundredths, 0u);
    EXPECT_EQ(ReadingText(zero), "0 Ом (перемычка)");
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{4}))), "Недопустимый цвет первой полосы");
    const auto three = std::get<Reading>(Decode(std::vector<int>{6, 9, 4}));
    EXPECT_EQ(ReadingText(three), "4,7 кОм ±20%");
    EXPECT_EQ(RangeText(three), "3,76 … 5,64 кОм");
    // A band left unchosen has a message of its own, apart from that for a colour the band does
    // not allow.
    EXPECT_EQ(FaultText(std::get<Fault>(Decode(std::vector<int>{6, 9, NoColour}))), "Не выбран цвет третьей полосы");
}

// The 2016 table's own meanings, as IEC 60062:2016's Table 1 gives them, and
// the codes they make, counted from these literal lists.
TEST(Iec2016, HasTheStandardsMeanings)
{
    // silver gold black brown red orange yellow green blue violet grey white pink
    const int tolerances[13] = {1000, 500, 0, 100, 200, 5, 2, 50, 25, 10, 1, 0, 0};
    // Tolerances are in hundredths of a percent, coefficients in ppm/°C. A 0 stands for a colour
    // with no meaning in that band: three such colours leave 10 tolerances, four leave 9
    // coefficients, the factors used in the count below.
    const int tempCoefs[13] = {0, 0, 250, 100, 50, 15, 25, 20, 10, 5, 1, 0, 0};
    for (int colour = 0; colour < 13; ++colour) {
        // Only the last band varies, and the five before it are valid, so a refusal can come from
        // the coefficient alone.
        const auto read = Decode2016(std::vector<int>{3, 2, 2, 3, 3, colour}); // 100 Ω ±1%, the coefficient
        const auto tolerance = Decode2016(std::vector<int>{3, 2, 2, colour});
        // A refused code has no reading to look into; it is taken as 0 to match the blanks in the
        // lists.
        EXPECT_EQ(tolerance ? tolerance->tolerance : 0, tolerances[colour]) << colour;
        EXPECT_EQ(read ? read->tempCoef : 0, tempCoefs[colour]) << colour;
    }
    // The count complements the lists above: those check the meaning of single colours, this one
    // that no further combination is accepted or lost in any band.
    for (int bands : {4, 5, 6}) {
        std::vector<int> colours(std::size_t(bands), 0);
        int read2016 = 0;
        for (;;) {
            read2016 += Decode2016(colours) ? 1 : 0;
            // The same carry as in ForEveryValidCode, but at 13, so that pink takes part. Six
            // bands make 13^6 = 4,826,809 calls.
            std::size_t i = 0;
            while (i < colours.size() && ++colours[i] == 13)
                colours[i++] = 0;
            if (i == colours.size())
                break;
        }
        // 9 first digits, 10 digits, 13 multipliers, 10 tolerances, 9 coefficients.
        const int expected = bands == 4 ? 9 * 10 * 13 * 10 : bands == 5 ? 9 * 10 * 10 * 13 * 10 : 9 * 10 * 10 * 13 * 10 * 9;
        // That is 11,700 codes for four bands, 117,000 for five and 1,053,000 for six.
        EXPECT_EQ(read2016, expected) << bands;
    }
    // Digits 4, 7, 0 times 10 make 4700 Ω; brown is ±1% and green, as a coefficient, ±20 ppm/°C.
    const auto example = Decode2016(std::vector<int>{6, 9, 2, 3, 3, 7});
    ASSERT_TRUE(example);
    EXPECT_EQ(Reading2016Text(*example), "4,7 кОм ±1%, ТКС ±20 ppm/°C");
    // Pink as a multiplier is ×0,001: 47 becomes 0,047 Ω. That is finer than a hundredth of an
    // ohm, which is why these readings are held in milliohms. Five percent is 0,00235 Ω on either
    // side.
    const auto pink = Decode2016(std::vector<int>{6, 9, Pink, 1});
    ASSERT_TRUE(pink);
    EXPECT_EQ(Reading2016Text(*pink), "0,047 Ом ±5%");
    EXPECT_EQ(Range2016Text(*pink), "0,04465 … 0,04935 Ом");
    // Pink is a multiplier only, never a digit, and this table has no one-band code, although
    // Decode reads a single black band as 0 Ω.
    EXPECT_FALSE(Decode2016(std::vector<int>{Pink, 9, 2, 1}));
    EXPECT_FALSE(Decode2016(std::vector<int>{2}));
}

// Where both tables have a meaning for every band, they agree but for grey's
// tolerance and white's coefficient.
TEST(Iec2016, AgreesWithTheWindowElsewhere)
{
    // Six bands hold every role at once, so one walk compares digits, multiplier, tolerance and
    // coefficient. Pink is left out because the window's table has no such colour.
    std::vector<int> colours(6, 0);
    for (;;) {
        const auto window = Decode(colours);
        const auto iec = Decode2016(colours);
        // Codes that Decode refuses are passed over, so the 2016 table may read more. Grey as a
        // tolerance is ±0,05% in the window and ±0,01% in the 2016 table; white as a coefficient
        // is ±1 ppm/°C in the window and nothing in the other.
        if (const auto *r = std::get_if<Reading>(&window); r && colours[4] != 10 && colours[5] != 11) {
            ASSERT_TRUE(iec);
            // Hundredths of an ohm against thousandths: 4700 Ω is 470,000 in one and 4,700,000 in
            // the other.
            EXPECT_EQ(iec->milliohms, r->hundredths * 10);
            EXPECT_EQ(iec->tolerance, r->tolerance);
            EXPECT_EQ(iec->tempCoef, r->tempCoef);
        }
        std::size_t i = 0;
        while (i < colours.size() && ++colours[i] == 12)
            colours[i++] = 0;
        if (i == colours.size())
            break;
    }
}

TEST(Decode, AnyOtherCountOfColoursIsAFault)
{
    for (std::size_t count : {0u, 2u, 7u, 12u}) {
        // Red is a valid digit, so nothing but the number of bands can be at fault here. The empty
        // list is among the cases and must be answered like the others.
        const std::vector<int> colours(count, 4);
        const auto reading = Decode(colours);
        ASSERT_TRUE(std::holds_alternative<Fault>(reading)) << count;
        EXPECT_TRUE(std::get<Fault>(reading).wrongCount) << count;
        EXPECT_EQ(FaultText(std::get<Fault>(reading)), "Цветов полос должно быть 1, 3, 4, 5 или 6") << count;
    }
    // A fault made by hand for band 9, which no code has, still gets a sentence rather than a
    // missing ordinal.
    EXPECT_EQ(FaultText(Fault{9, true}), "Цветов полос должно быть 1, 3, 4, 5 или 6");
}

// Bands two and three are both faulty here, and the earlier one is reported. Positions count from
// 1, as the ordinals in the messages do.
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

// The two ends of a range share one unit, printed once at the end. For 47,5 Ω ±0,5% the half-width
// is 0,2375 Ω, giving 47,2625 and 47,7375; no digit is rounded away.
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

TEST(Texts, TheRangeIsExactForTheLargestValuesAndTolerances)
{
    // The largest value the reader takes, far beyond what 64 bits hold in
    // millionths of an ohm.
    const Reading largest{999'999'999'999'999'999, 500, 0};
    EXPECT_EQ(ValueText(largest.hundredths), "9999999,99999999999 ГОм");
    // The ends are the value times 0,95 and 1,05. In millionths of an ohm the value is about
    // 10^22, while 64 bits end near 1,8 × 10^19, and a floating-point result would lose the last
    // digits expected here.
    EXPECT_EQ(RangeText(largest), "9499999,9999999999905 … 10499999,9999999999895 ГОм");
    // The tolerance is 20,000,000%, or 200,000 times the value, so the upper end is the value
    // times 200,001. The lower end would be negative and is held at 0.
    EXPECT_EQ(RangeText(Reading{UINT64_MAX, 2'000'000'000, 0}),
              "0 … 36893672614859,84032551615 ГОм");
    // 1 Ω ±200% would run from -1 to 3 Ω; a resistance does not go below 0.
    EXPECT_EQ(RangeText(Reading{100, 20000, 0}), "0 … 3 Ом");
    // The sign of a tolerance is dropped, as ± already covers both sides.
    EXPECT_EQ(ToleranceText(-500), "±5%");
}

TEST(Series, TablesHaveTheStandardsCountsAndNest)
{
    // In the order of AllSeries, E3 to E192; the index ties a count to its series, so the two
    // orders must stay the same.
    const std::size_t counts[] = {3, 6, 12, 24, 48, 96, 192};
    for (std::size_t i = 0; i < AllSeries.size(); ++i) {
        const auto values = SeriesValues(AllSeries[i]);
        EXPECT_EQ(values.size(), counts[i]) << SeriesName(AllSeries[i]);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << SeriesName(AllSeries[i]);
    }
    // Each series of a kind is every second value of the next.
    for (std::size_t i : {0u, 1u, 2u, 4u, 5u}) {
        // Index 3, the step from E24 to E48, is not in the list: two-digit tables do not nest in
        // three-digit ones. E24 has 51 where E96 goes from 499 to 511.
        const auto small = SeriesValues(AllSeries[i]);
        const auto large = SeriesValues(AllSeries[i + 1]);
        for (std::size_t k = 0; k < small.size(); ++k)
            EXPECT_EQ(small[k], large[2 * k]) << SeriesName(AllSeries[i]) << " " << k;
    }
}

// An empty `smallest` means that no series has the value. `notIn` asks InSeries directly, mostly
// about the next smaller series, so the two functions are checked against each other.
struct SeriesCase {
    const char *value;
    std::optional<Series> smallest;
    std::vector<Series> notIn;
};

TEST(Series, SmallestSeriesOfKnownValues)
{
    // The decade must not matter: 0.1, 1 and 10M are all in E3. 2.8 is in E96 as 280 though E24
    // lacks 28, and 4701 has four digits, more than any table holds.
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
        // Must come before the value is dereferenced below; an unreadable text ends the test here.
        ASSERT_TRUE(value) << c.value;
        EXPECT_EQ(SmallestSeries(*value), c.smallest) << c.value;
        for (Series s : c.notIn)
            EXPECT_FALSE(InSeries(s, *value)) << c.value << " " << SeriesName(s);
    }
}

// Two constructors let a table row give either the hundredths of an ohm or the error it expects,
// without spelling out the variant.
struct ValueCase {
    ValueCase(const char *t, std::uint64_t hundredths) : text(t), read(hundredths) {}
    ValueCase(const char *t, ValueError error) : text(t), read(error) {}
    const char *text;
    std::variant<std::uint64_t, ValueError> read;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ValueCase. With it a failing case shows the typed text.
void PrintTo(const ValueCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }

class Values : public ::testing::TestWithParam<ValueCase> {};

// Whole variants are compared, so a refusal with the wrong reason fails just as a wrong number
// does.
TEST_P(Values, AreReadAsPeopleWriteThem)
{
    EXPECT_EQ(ReadValue(GetParam().text), GetParam().read);
}

// Expected numbers are hundredths of an ohm. A letter may stand for the decimal point, 4k7 or R47,
// in Latin or Cyrillic. A comma is always decimal, so "4,700" is 4,7 Ω, while a space, plain or
// non-breaking, groups thousands. The last two cases are the largest value accepted, 999 ГОм.
INSTANTIATE_TEST_SUITE_P(Written, Values, ::testing::Values(
    ValueCase{"4700", 470000}, ValueCase{"4.7k", 470000}, ValueCase{"4,7к", 470000},
    ValueCase{"4,7 кОм", 470000}, ValueCase{"4.7 kOhm", 470000}, ValueCase{"4,7 КОМ", 470000},
    ValueCase{"470R", 47000}, ValueCase{"4K7", 470000}, ValueCase{"4k7", 470000},
    ValueCase{"4к7", 470000}, ValueCase{"R47", 47}, ValueCase{"1M0", 100000000},
    ValueCase{"1M", 100000000}, ValueCase{"2М2", 220000000}, ValueCase{"1G", 100000000000},
    ValueCase{"1Г", 100000000000}, ValueCase{"47 Ом", 4700}, ValueCase{"47Ω", 4700},
    ValueCase{"47 ohm", 4700}, ValueCase{"0.01", 1}, ValueCase{"0,10", 10},
    ValueCase{"47.50", 4750}, ValueCase{"0", 0}, ValueCase{"4.7 ohms", 470},
    ValueCase{"4.7 kohms", 470000}, ValueCase{"4.7 KOHMS", 470000}, ValueCase{"4,7 ом", 470},
    ValueCase{"10 Ω", 1000}, ValueCase{"1e3", 100000}, ValueCase{"4.7e3", 470000},
    ValueCase{"4.7E-1", 47}, ValueCase{"1e+6", 100000000}, ValueCase{".47", 47},
    ValueCase{",5 кОм", 50000}, ValueCase{"4 700", 470000}, ValueCase{"4\u00A0700", 470000},
    ValueCase{"4\u202F700 Ом", 470000}, ValueCase{"12 345 678", 1234567800},
    ValueCase{"4,700", 470}, ValueCase{" 4k7 ", 470000}, ValueCase{"0e-400", 0},
    ValueCase{"999G", 99900000000000u}, ValueCase{"999 000 000 000", 99900000000000u}));

// A small m is refused rather than guessed to be milli or mega. Space groups need exactly three
// digits after the first, and the first at most three. TooFine starts below a hundredth of an ohm,
// TooLarge a hundredth above 999 ГОм. The bytes C1 AB are an overlong "k"; its literal is split so
// that the 7 is not taken into the hex escape.
INSTANTIATE_TEST_SUITE_P(Refused, Values, ::testing::Values(
    ValueCase{"", ValueError::NotANumber}, ValueCase{"4k7k", ValueError::NotANumber},
    ValueCase{"-1", ValueError::NotANumber}, ValueCase{"1m", ValueError::NotANumber},
    ValueCase{"4,7 мОм", ValueError::NotANumber}, ValueCase{"Ом", ValueError::NotANumber},
    ValueCase{"4.", ValueError::NotANumber}, ValueCase{"4.7.1", ValueError::NotANumber},
    ValueCase{"k", ValueError::NotANumber}, ValueCase{"R", ValueError::NotANumber},
    ValueCase{"e3", ValueError::NotANumber}, ValueCase{"1e", ValueError::NotANumber},
    ValueCase{"4 7", ValueError::NotANumber}, ValueCase{"4 70", ValueError::NotANumber},
    ValueCase{"1234 567", ValueError::NotANumber}, ValueCase{"4k 7", ValueError::NotANumber},
    ValueCase{"0.001", ValueError::TooFine}, ValueCase{"0.105", ValueError::TooFine},
    ValueCase{"R105", ValueError::TooFine}, ValueCase{"1e-3", ValueError::TooFine},
    ValueCase{"1e400", ValueError::TooLarge}, ValueCase{"99999999999999999999", ValueError::TooLarge},
    ValueCase{"10000000000000000", ValueError::TooLarge}, ValueCase{"999000000000.01", ValueError::TooLarge}, ValueCase{"999999999999.99", ValueError::TooLarge},
    ValueCase{"1T", ValueError::NotANumber},
    ValueCase{"\xFF\xFE", ValueError::NotUtf8}, ValueCase{"4\xC1\xAB" "7", ValueError::NotUtf8}));

// Malformed forms by RFC 3629 and the edges of the well-formed ones.
TEST(Utf8, IsReadStrictly)
{
    // Bad forms sit next to their good neighbours: C0 AF is an overlong slash, ED A0 80 a
    // surrogate just past ED 9F BF, and F4 90 80 80 is U+110000, one past the last code point F4
    // 8F BF BF. The others are stray, cut-off or impossible bytes.
    const std::pair<const char *, bool> cases[] = {
        {"\xC0\xAF", false},         {"\xC1\xBF", false},         {"\xE0\x80\xAF", false},
        {"\xE0\x9F\xBF", false},     {"\xF0\x80\x80\xAF", false}, {"\xF0\x8F\xBF\xBF", false},
        {"\xED\xA0\x80", false},     {"\xED\xBF\xBF", false},     {"\xF4\x90\x80\x80", false},
        {"\xF5\x80\x80\x80", false}, {"\xFF", false},             {"\x80", false},
        {"\xC3", false},             {"\xE2\x82", false},         {"\xE2\x28\xA1", false},
        {"\xC2\x80", true},          {"\xDF\xBF", true},          {"\xE0\xA0\x80", true},
        {"\xED\x9F\xBF", true},      {"\xEE\x80\x80", true},      {"\xF0\x90\x80\x80", true},
        {"\xF4\x8F\xBF\xBF", true},  {"Жёлтый Ω", true},         {"", true},
    };
    for (const auto &[bytes, wellFormed] : cases) {
        EXPECT_EQ(IsUtf8(bytes), wellFormed) << testing::PrintToString(std::string(bytes));
        // Whatever bytes go in, the shown text has to be valid UTF-8.
        EXPECT_TRUE(IsUtf8(Utf8Shown(bytes, 40))) << testing::PrintToString(std::string(bytes));
    }
    // Two bad bytes give two replacement characters, not one for the sequence. The limit counts
    // characters, not bytes: "жжжж" is eight bytes, and a limit of 2 keeps two letters and adds
    // the ellipsis.
    EXPECT_EQ(Utf8Shown("a\xC0\xAF" "b", 40), "a\uFFFD\uFFFDb");
    EXPECT_EQ(Utf8Shown("жжжж", 2), "жж…");
    EXPECT_EQ(Utf8Length("ж", 5), 0u);
    // C1 A5 is an overlong "e". Reading it leniently would turn these bytes into "red".
    EXPECT_EQ(ParseColourName("r\xC1\xA5" "d"), std::nullopt);
}

TEST(ColourNames, RussianInAnyCaseWithEForYoEverydayAndEnglish)
{
    // A beginning is enough once it fits a single colour: "bla" and "blu" are settled, "gr" is
    // not. A letter too many, as in "красныйй", matches nothing, and е is taken for ё. Spaces
    // around the name, the non-breaking one too, are ignored.
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"Чёрный", 2},   {"чёрный", 2},   {"ЧЁРНЫЙ", 2},   {"черный", 2},   {"Жёлтый", 6},
        {"желтый", 6},   {"зелёный", 7},  {"black", 2},    {"Gray", 10},    {"grey", 10},
        {"purple", 9},   {"violet", 9},   {"GOLD", 1},     {"silver", 0},   {"white", 11},
        {"синий", 8},    {"Синий", 8},    {"золотой", 1},  {"серебряный", 0}, {"Черный ", 2},
        {" red\u00A0", 4}, {"кра", 4},    {"фиол", 9},     {"ж", 6},        {"син", 8},
        {"сереб", 0},    {"bla", 2},      {"blu", 8},      {"", std::nullopt}, {" ", std::nullopt},
        {"blak", std::nullopt}, {"красныйй", std::nullopt}, {"к", std::nullopt}, {"gr", std::nullopt},
    };
    for (const auto &[name, colour] : cases)
        EXPECT_EQ(ParseColourName(name), colour) << name;
}

TEST(ColourNames, AnAmbiguousBeginningNamesItsCandidates)
{
    // Candidates come in the order of the colour numbers. The list is empty both when nothing
    // matches, "x", and when one colour does, "кра", so an empty list alone does not tell the two
    // apart.
    EXPECT_EQ(MatchColourName("к").candidates, (std::vector<int>{3, 4}));
    EXPECT_EQ(MatchColourName("сер").candidates, (std::vector<int>{0, 10}));
    EXPECT_EQ(MatchColourName("gre").candidates, (std::vector<int>{7, 10}));
    EXPECT_TRUE(MatchColourName("x").candidates.empty());
    EXPECT_TRUE(MatchColourName("кра").candidates.empty());
}

TEST(ColourNames, CompletionOffersTheListsSpellingAndEnglish)
{
    // What is offered is the list's own spelling, whatever was typed: "СИ" begins the everyday
    // name of colour 8, and the answer is "Голубой".
    EXPECT_EQ(ColourNamesStartingWith("ж"), (std::vector<std::string>{"Жёлтый"}));
    EXPECT_EQ(ColourNamesStartingWith("СИ"), (std::vector<std::string>{"Голубой"}));
    EXPECT_EQ(ColourNamesStartingWith("gr"), (std::vector<std::string>{"green", "grey", "gray"}));
    EXPECT_EQ(ColourNamesStartingWith("че"), (std::vector<std::string>{"Чёрный"}));
    // An empty beginning fits everything: 13 Russian names and 15 English ones, as grey/gray and
    // violet/purple are two spellings of one colour each.
    EXPECT_EQ(ColourNamesStartingWith("").size(), 13u + 15u); // with pink of IEC 60062:2016
    EXPECT_EQ(ParseColourName("розовый"), Pink);
    EXPECT_EQ(ParseColourName("pink"), Pink);
    EXPECT_TRUE(ColourNamesStartingWith("q").empty());
}

TEST(Percent, IsReadInHundredths)
{
    // Trailing zeros do not count as precision: "0.050" is 5 hundredths, while "0.001" is finer
    // than a hundredth and is refused, not rounded to 0.
    EXPECT_EQ(ParsePercent("5"), 500);
    EXPECT_EQ(ParsePercent("0.5"), 50);
    EXPECT_EQ(ParsePercent("0,25"), 25);
    EXPECT_EQ(ParsePercent("0.050"), 5);
    EXPECT_EQ(ParsePercent("10%"), 1000);
    EXPECT_EQ(ParsePercent("0.001"), std::nullopt);
    EXPECT_EQ(ParsePercent("-5"), std::nullopt);
    EXPECT_EQ(ParsePercent(""), std::nullopt);
}

// `bands`, `tolerance` and `tempCoef` go into the request as they stand, valid or not.
struct Refusal {
    const char *value;
    int bands, tolerance, tempCoef;
    EncodeError error;
    const char *reason, *neutral; // naming the band count, and not
};

TEST(Encode, RefusesWhatTheCodeCannotWrite)
{
    // The rows also fix which check wins: 0 Ω with seven bands is a BandCount error, not Zero. The
    // limits follow from the digits: four bands reach down to 10 × 0,01 = 0,1 Ω and up to 99 ГОм,
    // five bands down to 100 × 0,01 = 1 Ω.
    const Refusal cases[] = {
        {"4.75k", 4, 500, 0, EncodeError::TooManyDigits,
         "4,75 кОм требует трёх значащих цифр, а 4 полосы пишут две",
         "4,75 кОм требует трёх значащих цифр, а цветной код пишет не больше трёх"},
        {"4701", 5, 100, 0, EncodeError::TooManyDigits,
         "4,701 кОм требует четырёх значащих цифр, а 5 полос пишут три",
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
        {"4k7", 2, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6", "полос может быть 1, 3, 4, 5 или 6"},
        {"4k7", 7, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6", "полос может быть 1, 3, 4, 5 или 6"},
        {"0", 7, 500, 0, EncodeError::BandCount, "полос может быть 1, 3, 4, 5 или 6", "полос может быть 1, 3, 4, 5 или 6"},
    };
    for (const Refusal &c : cases) {
        // ParseValue's result is used unchecked, so a value in the table must be one it can read.
        const EncodeRequest request{*ParseValue(c.value), c.bands, c.tolerance, c.tempCoef};
        const auto encoded = Encode(request);
        ASSERT_TRUE(std::holds_alternative<EncodeError>(encoded)) << c.value;
        EXPECT_EQ(std::get<EncodeError>(encoded), c.error) << c.value;
        EXPECT_EQ(EncodeErrorText(c.error, request), c.reason) << c.value;
        // With false the text must not name a band count, so it speaks of the limits of the colour
        // code as a whole.
        EXPECT_EQ(EncodeErrorText(c.error, request, false), c.neutral) << c.value;
    }
}

TEST(Encode, FourBandsWhenTwoDigitsHoldTheValue)
{
    EXPECT_EQ(DefaultBands(*ParseValue("4k7")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("0.1")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("99G")), 4);
    EXPECT_EQ(DefaultBands(*ParseValue("4.75k")), 5);
    // 100 ГОм has one significant digit, but two digits times 1 Г end at 99 ГОм, so the value
    // needs a fifth band.
    EXPECT_EQ(DefaultBands(*ParseValue("100G")), 5);
    // No band count can write 0,01 Ω; five is the answer when four bands do not do.
    EXPECT_EQ(DefaultBands(*ParseValue("0.01")), 5);
    // Zero returns at once, as the one black band: no count of digits reaches it.
    EXPECT_EQ(DefaultBands(0), 1);
    EXPECT_EQ(SignificantDigits(0), 0);
    // Zeros at the end do not count: 475000 hundredths is 4,75 кОм, three digits.
    EXPECT_EQ(SignificantDigits(475000), 3);
}

TEST(Series, EveryValueOfASeriesIsItsOwnNearest)
{
    for (Series series : AllSeries) {
        const auto values = SeriesValues(series);
        // From the first decade, 0,01 Ω (100 ten-thousandths), up.
        const std::uint64_t first = values.front() >= 100 ? 1u : 10u;
        // Values here are in ten-thousandths of an ohm. Two-digit tables start at 10 and
        // three-digit ones at 100, so `first` is 10 or 1 to reach the same 100. The four decades
        // begin at 0,01 Ω, 1 Ω, 10 кОм and 100 МОм.
        for (std::uint64_t decade : {first, first * 100u, first * 1000000u, first * 10000000000u}) {
            for (std::size_t i = 0; i < values.size(); ++i) {
                const std::uint64_t value = std::uint64_t(values[i]) * decade;
                EXPECT_TRUE(NearestInSeries(series, value).exact) << SeriesName(series) << " " << value;
                // Between it and the next value: both neighbours, nothing in between.
                const std::uint64_t next = i + 1 < values.size() ? std::uint64_t(values[i + 1]) * decade
                                                                 : std::uint64_t(values[0]) * decade * 10;
                // With a gap of 1 there is no whole number in between, and the midpoint would
                // round down to `value` itself, an exact hit. This happens in the lowest decade of
                // fine tables, as between 100 and 101 in E192.
                if (next - value < 2)
                    continue;
                // For E3 the step from 100 to 220 is asked at 160. After the last value the
                // neighbour above is the first of the next decade, so 470 is followed by 1000.
                const Neighbours middle = NearestInSeries(series, (value + next) / 2);
                EXPECT_FALSE(middle.exact);
                EXPECT_EQ(middle.below, value) << SeriesName(series) << " " << value;
                EXPECT_EQ(middle.above, next) << SeriesName(series) << " " << value;
            }
        }
    }
    // 0,0005 Ω lies under the lowest value of the series, 0,01 Ω: there is nothing below it, and
    // the first value is the one above.
    const Neighbours tiny = NearestInSeries(Series::E24, 5);
    EXPECT_EQ(tiny.below, std::nullopt);
    EXPECT_EQ(tiny.above, 100u);
    // 0,5 Ω lies between E96's 0,499 and 0,511 Ω.
    const Neighbours half = NearestInSeries(Series::E96, 5000);
    EXPECT_EQ(half.below, 4990u);
    EXPECT_EQ(half.above, 5110u);
    EXPECT_EQ(ParseSeries("e96"), Series::E96);
    EXPECT_EQ(ParseSeries("E192"), Series::E192);
    EXPECT_EQ(ParseSeries("E7"), std::nullopt);
    EXPECT_EQ(ParseSeries(""), std::nullopt);
}

// Every three- and four-digit code (without a leading zero, which writes
// nothing a shorter code does not) reads back to itself.
TEST(Smd, EveryDigitCodeRoundTrips)
{
    for (int width : {3, 4}) {
        // Starting at 100 and 1000 keeps the first digit from being 0. Together that is 900 and
        // 9,000 codes.
        for (int n = width == 3 ? 100 : 1000; n < (width == 3 ? 1000 : 10000); ++n) {
            const std::string code = std::to_string(n);
            const auto readings = DecodeSmd(code);
            ASSERT_EQ(readings.size(), 1u) << code;
            EXPECT_EQ(readings[0].kind, width == 3 ? SmdKind::ThreeDigit : SmdKind::FourDigit) << code;
            const SmdCodes codes = EncodeSmd(readings[0].milliohms);
            // Only the list of the same width is compared, as one value can have both forms: 472
            // and 4701 are both 4700 Ω. The list must hold this code alone, so 10 Ω is "100" and
            // not "10R" as well.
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
    // The letter read and the letter written back. R, S and H are second spellings, so their codes
    // return as Y, X and B. Twelve letters by 96 numbers make 1,152 codes.
    const std::pair<char, const char *> letters[] = {{'Z', "Z"}, {'Y', "Y"}, {'R', "Y"}, {'X', "X"}, {'S', "X"},
                                                     {'A', "A"}, {'B', "B"}, {'H', "B"}, {'C', "C"}, {'D', "D"},
                                                     {'E', "E"}, {'F', "F"}};
    const auto e96 = SeriesValues(Series::E96);
    for (int index = 1; index <= 96; ++index) {
        for (const auto &[letter, written] : letters) {
            // The number always takes two digits, so index 1 is "01".
            const std::string number = (index < 10 ? "0" : "") + std::to_string(index);
            const auto readings = DecodeSmd(number + letter);
            // The EIA-96 reading is searched for by kind because a code ending in R has a second
            // reading, whose place in the list should not matter.
            const auto eia = std::find_if(readings.begin(), readings.end(),
                                          [](const SmdReading &r) { return r.kind == SmdKind::Eia96; });
            ASSERT_NE(eia, readings.end()) << number << letter;
            EXPECT_EQ(eia->tolerance, 100);
            // Strips the multiplier down to three digits to compare with the table. The smallest
            // value, 01Z, is 100 milliohms and already has three, so the loop never cuts into the
            // significand.
            std::uint64_t significand = eia->milliohms;
            while (significand >= 1000)
                significand /= 10;
            EXPECT_EQ(int(significand), e96[std::size_t(index - 1)]) << number << letter;
            // An R is also the decimal point: "10R" is 10 Ω too.
            EXPECT_EQ(readings.size(), letter == 'R' ? 2u : 1u) << number << letter;
            EXPECT_EQ(EncodeSmd(eia->milliohms).eia96, std::vector<std::string>{number + written}) << number << letter;
        }
    }
    // The numbers run from 01 to 96; both neighbours outside must be refused, not looked up.
    EXPECT_TRUE(DecodeSmd("97A").empty());
    EXPECT_TRUE(DecodeSmd("00A").empty());
}

TEST(Smd, ZeroRAndWhatIsNoCode)
{
    // A row of zeros is a link, not a digit code with value 0, so it gets one reading of its own
    // kind.
    for (const char *zero : {"0", "00", "000", "0000", "0R", "R00"}) {
        const auto readings = DecodeSmd(zero);
        ASSERT_EQ(readings.size(), 1u) << zero;
        EXPECT_EQ(readings[0].kind, SmdKind::ZeroLink) << zero;
    }
    EXPECT_EQ(DecodeSmd("4r7")[0].milliohms, 4700u);
    EXPECT_EQ(DecodeSmd("R47")[0].milliohms, 470u);
    EXPECT_EQ(DecodeSmd("47R5")[0].milliohms, 47500u);
    EXPECT_EQ(EncodeSmd(0).zero, (std::vector<std::string>{"0", "000"}));
    // Under 10 Ω two digits with a multiplier do not do, and R takes the place of the decimal
    // point. With four characters this goes down to milliohms: 12 is "R012".
    EXPECT_EQ(EncodeSmd(4700).threeDigit, std::vector<std::string>{"4R7"});
    EXPECT_EQ(EncodeSmd(47500).fourDigit, std::vector<std::string>{"47R5"});
    EXPECT_EQ(EncodeSmd(12).fourDigit, std::vector<std::string>{"R012"});
    // 4701 Ω needs four significant digits; the three-digit code holds two, the other two forms
    // three. An empty list is the answer, never a rounded code.
    EXPECT_TRUE(EncodeSmd(4701000).threeDigit.empty());
    EXPECT_TRUE(EncodeSmd(4701000).fourDigit.empty());
    EXPECT_TRUE(EncodeSmd(4701000).eia96.empty());
    // "047" and "0470" have a leading zero without being all zeros, and are refused rather than
    // read as a smaller number.
    for (const char *none : {"", "12345", "4R7R", "ABC", "1-2", "R", "047", "001", "0470", "0001"})
        EXPECT_TRUE(DecodeSmd(none).empty()) << none;
    // The leading zero is explained to the user; for "ABC" there is nothing particular to say and
    // the text stays empty.
    EXPECT_NE(SmdRefusalText("047"), "");
    EXPECT_EQ(SmdRefusalText("ABC"), "");
}

TEST(Series, NamesAndTablesForAnySeriesValue)
{
    // A value outside the enumerators must get an empty name and table, so that code looping over
    // the table simply does nothing. Zero ohms belongs to no series, as it has no significant
    // digits.
    const auto unknown = static_cast<Series>(42);
    EXPECT_STREQ(SeriesName(unknown), "");
    EXPECT_TRUE(SeriesValues(unknown).empty());
    EXPECT_FALSE(InSeries(unknown, 470000));
    EXPECT_FALSE(InSeries(Series::E3, 0));
}

} // namespace
