// The evaluation step against a recording stand-in for GetResistNominal:
// what it stores, what it passes, and what comes back.
#include "evaluation_step.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

struct Call {
    std::array<const BandName *, 6> bands;
    std::array<std::string, 6> names;
    std::array<uint32_t, 3> flags;
    BandName *result;
    unsigned char resultLengthOnEntry;
    int32_t capacity;
};

std::vector<Call> Calls;
std::string Answer = "answer";
bool WritesNothing = false; // the library leaves the result buffer as it found it

} // namespace

// Stands in for the library in this test program.
extern "C" void GetResistNominal(const BandName *b1, const BandName *b2, const BandName *b3, const BandName *b4,
                                 const BandName *b5, const BandName *b6, uint32_t four, uint32_t five, uint32_t six,
                                 BandName *result, int32_t capacity)
{
    Call call{{b1, b2, b3, b4, b5, b6}, {}, {four, five, six}, result, result->length, capacity};
    for (std::size_t i = 0; i < 6; ++i)
        call.names[i] = std::string(BandNameText(*call.bands[i]));
    Calls.push_back(call);
    if (!WritesNothing)
        StoreBandName(*result, Answer);
}

namespace {

class EvaluateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Calls.clear();
        Answer = "answer";
        WritesNothing = false;
        FourBands = true;
        FiveBands = SixBands = false;
    }
    BandNameArray BandNames;
};

TEST_F(EvaluateTest, PassesTheStoredNamesFlagsAndResultBuffer)
{
    NominalText.length = 17;
    Evaluate(BandNames, {Cp("Красный"), {}, {}, {}, {}, {}});
    ASSERT_EQ(Calls.size(), 1u);
    const Call &call = Calls[0];
    for (int band = 1; band <= 6; ++band)
        EXPECT_EQ(call.bands[band - 1], &BandNames[band]);
    EXPECT_EQ(call.names[0], Cp("Красный").toStdString());
    EXPECT_EQ(BandNames[1].length, 7);
    for (int band = 2; band <= 6; ++band)
        EXPECT_EQ(call.names[band - 1], "");
    EXPECT_EQ(call.flags, (std::array<uint32_t, 3>{1, 0, 0}));
    EXPECT_EQ(call.result, &NominalText);
    EXPECT_EQ(call.resultLengthOnEntry, 0);
    EXPECT_EQ(call.capacity, 255);
    EXPECT_EQ(BandNameText(NominalText), "answer");
}

// Each mode reaches the library as its own flag, and as no other.
struct ModeFlags {
    const char *id;
    bool four, five, six;
};

void PrintTo(const ModeFlags &m, std::ostream *os)
{
    *os << m.id;
}

class EvaluateInMode : public EvaluateTest, public ::testing::WithParamInterface<ModeFlags> {};

TEST_P(EvaluateInMode, PassesTheModeAsItsFlag)
{
    const ModeFlags &m = GetParam();
    FourBands = m.four;
    FiveBands = m.five;
    SixBands = m.six;
    Evaluate(BandNames, {Cp("Красный"), {}, {}, {}, {}, {}});
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].flags, (std::array<uint32_t, 3>{m.four, m.five, m.six}));
}

INSTANTIATE_TEST_SUITE_P(Modes, EvaluateInMode,
                         ::testing::Values(ModeFlags{"four", true, false, false}, ModeFlags{"five", false, true, false},
                                           ModeFlags{"six", false, false, true}),
                         [](const auto &info) { return std::string(info.param.id); });

TEST_F(EvaluateTest, TheSameInputGivesTheSameCall)
{
    FourBands = false;
    SixBands = true;
    const BandTexts texts = {Cp("Жёлтый"),     Cp("Фиолетовый"), Cp("Чёрный"),
                             Cp("Коричневый"), Cp("Коричневый"), Cp("Красный")};
    Evaluate(BandNames, texts);
    Evaluate(BandNames, texts);
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Calls[0].bands, Calls[1].bands);
    EXPECT_EQ(Calls[0].names, Calls[1].names);
    EXPECT_EQ(Calls[0].flags, (std::array<uint32_t, 3>{0, 0, 1}));
    EXPECT_EQ(Calls[0].flags, Calls[1].flags);
    EXPECT_EQ(Calls[0].result, Calls[1].result);
    EXPECT_EQ(Calls[1].capacity, 255);
}

TEST_F(EvaluateTest, LongTextIsCutTo255)
{
    const QByteArray text(300, 'a');
    Evaluate(BandNames, {text, {}, {}, {}, {}, {}});
    EXPECT_EQ(BandNames[1].length, 255);
    EXPECT_EQ(Calls[0].names[0], std::string(255, 'a'));
}

TEST_F(EvaluateTest, OverwritesEveryStoredName)
{
    Evaluate(BandNames, {"a", "b", "c", "d", "e", "f"});
    Evaluate(BandNames, {"x", {}, {}, {}, {}, {}});
    EXPECT_EQ(BandNameText(BandNames[1]), "x");
    for (int band = 2; band <= 6; ++band)
        EXPECT_EQ(BandNames[band].length, 0) << band;
}

TEST_F(EvaluateTest, ALibraryThatWritesNothingLeavesAnEmptyResult)
{
    WritesNothing = true;
    StoreBandName(NominalText, "last time's answer");
    Evaluate(BandNames, {});
    EXPECT_EQ(NominalText.length, 0);
}

} // namespace
