// The colour vocabulary as bytes, the colour lists and mode table checked
// against what the evaluation library allows, and the lookup from a band name
// to its picture index.
#include "ControlColorLines.h"
#include "colour_lists.h"
#include "cp1251.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct NameBytes {
    int index;
    const char *utf8;
    int bytes;
};

void PrintTo(const NameBytes &c, std::ostream *os)
{
    *os << c.utf8;
}

class ColourName : public ::testing::TestWithParam<NameBytes> {};

TEST_P(ColourName, HasItsWindows1251Bytes)
{
    const NameBytes &n = GetParam();
    const QByteArray bytes = ColorNameTable()[n.index];
    EXPECT_EQ(bytes.size(), n.bytes);
    EXPECT_EQ(bytes, Cp(n.utf8));
    EXPECT_EQ(FromCp1251(bytes), MultiplierColors[n.index - 1].toString());
}

INSTANTIATE_TEST_SUITE_P(All, ColourName,
                         ::testing::Values(NameBytes{1, "Серебристый", 11}, NameBytes{2, "Золотистый", 10},
                                           NameBytes{3, "Чёрный", 6}, NameBytes{4, "Коричневый", 10},
                                           NameBytes{5, "Красный", 7}, NameBytes{6, "Оранжевый", 9},
                                           NameBytes{7, "Жёлтый", 6}, NameBytes{8, "Зелёный", 7},
                                           NameBytes{9, "Голубой", 7}, NameBytes{10, "Фиолетовый", 10},
                                           NameBytes{11, "Серый", 5}, NameBytes{12, "Белый", 5}));

TEST(ColourName, YoIsByteB8)
{
    for (int index : {3, 7, 8})
        EXPECT_TRUE(ColorNameTable()[index].contains('\xB8')) << index;
    EXPECT_EQ(ColorNameTable()[3], QByteArray("\xD7\xB8\xF0\xED\xFB\xE9"));
}

TEST(ColourLists, EveryEntryIsOneOfTheTwelveNames)
{
    for (auto list : {std::span<const QStringView>(FirstDigitColors), std::span<const QStringView>(DigitColors),
                      std::span<const QStringView>(ToleranceColors), std::span<const QStringView>(TempCoefColors)}) {
        for (QStringView name : list) {
            FindColorIndex(MakeBandName(ToCp1251(name).toStdString()));
            EXPECT_NE(ColorIndex, 0) << name.toString().toStdString();
        }
    }
}

// The lists as the window's users know them, written out here on their own,
// so that a change to the core's meanings shows as a change of the lists.
TEST(ColourLists, AreTheListsTheSelectorsOffer)
{
    const auto names = [](auto list) {
        std::vector<std::string> out;
        for (QStringView name : list)
            out.push_back(name.toString().toStdString());
        return out;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names(FirstDigitColors), (Names{"Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелёный", "Голубой",
                                              "Фиолетовый", "Серый", "Белый"}));
    EXPECT_EQ(names(DigitColors), (Names{"Чёрный", "Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелёный", "Голубой",
                                         "Фиолетовый", "Серый", "Белый"}));
    EXPECT_EQ(names(MultiplierColors),
              (Names{"Серебристый", "Золотистый", "Чёрный", "Коричневый", "Красный", "Оранжевый", "Жёлтый", "Зелёный",
                     "Голубой", "Фиолетовый", "Серый", "Белый"}));
    EXPECT_EQ(names(ToleranceColors), (Names{"Серебристый", "Золотистый", "Коричневый", "Красный", "Зелёный", "Голубой",
                                             "Фиолетовый", "Серый"}));
    EXPECT_EQ(names(TempCoefColors),
              (Names{"Коричневый", "Красный", "Оранжевый", "Жёлтый", "Голубой", "Фиолетовый", "Белый"}));
    // Positions of each mode: the lists by role, and nothing past the last.
    const auto &four = ModeColumn(BandMode::Four).PositionLists;
    const auto &six = ModeColumn(BandMode::Six).PositionLists;
    EXPECT_EQ(four[2].data(), MultiplierColors.data());
    EXPECT_TRUE(four[4].empty() && four[5].empty());
    EXPECT_EQ(ModeColumn(BandMode::Five).PositionLists[2].data(), DigitColors.data());
    EXPECT_EQ(six[5].data(), TempCoefColors.data());
    EXPECT_EQ(QString::fromUtf8(ColourTable[2].pictureFile), QStringLiteral("color lines/b_black.bmp"));
}

// The library's answer for six names ("" for none) under a mode.
std::string Answer(const BandModeColumn &column, const std::array<QStringView, 6> &names)
{
    std::array<std::string, 6> bands;
    for (std::size_t i = 0; i < bands.size(); ++i)
        bands[i] = ToCp1251(names[i]).toStdString();
    return Utf8(AskLibrary(bands, column.FourBands, column.FiveBands, column.SixBands));
}

const char *const Ordinals[] = {"первой", "второй", "третьей", "четвёртой", "пятой", "шестой"};

struct ModeName {
    const char *id;
    BandMode mode;
    int positions;
};

void PrintTo(const ModeName &c, std::ostream *os)
{
    *os << c.id;
}

class ModeAgainstLibrary : public ::testing::TestWithParam<ModeName> {};

// What each position's list offers is exactly what the evaluator allows
// there: every one of the twelve colours, put at a position while the others
// hold the first entry of their lists, is refused by the library at that
// position if and only if the program's list lacks it.
TEST_P(ModeAgainstLibrary, ListsOfferExactlyWhatTheLibraryAllows)
{
    const BandModeColumn &column = ModeColumn(GetParam().mode);
    std::array<QStringView, 6> filled{};
    for (int p = 1; p <= 6; ++p)
        if (column.uses(p))
            filled[std::size_t(p - 1)] = column.PositionLists[std::size_t(p - 1)].front();
    for (int p = 1; p <= 6; ++p) {
        if (!column.uses(p))
            continue;
        const auto list = column.PositionLists[std::size_t(p - 1)];
        const std::string refused = std::string("Недопустимый цвет ") + Ordinals[p - 1] + " полосы";
        for (const ColourEntry &colour : ColourTable) {
            std::array<QStringView, 6> names = filled;
            names[std::size_t(p - 1)] = colour.name;
            const bool offered = std::find(list.begin(), list.end(), colour.name) != list.end();
            EXPECT_EQ(Answer(column, names) != refused, offered)
                << "position " << p << ", " << colour.name.toString().toStdString();
        }
    }
}

// The mode's flags tell the library how many bands there are: the last used
// position left empty is the one it misses, and names at unused positions
// change nothing.
TEST_P(ModeAgainstLibrary, FlagsSayHowManyPositionsAreInUse)
{
    const BandModeColumn &column = ModeColumn(GetParam().mode);
    const int used = GetParam().positions;
    std::array<QStringView, 6> names{};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(column.uses(p), p <= used) << p;
        if (p <= used)
            names[std::size_t(p - 1)] = column.PositionLists[std::size_t(p - 1)].front();
    }
    const std::string value = Answer(column, names);
    EXPECT_EQ(value.find("Не"), std::string::npos) << value;
    std::array<QStringView, 6> unusedFilled = names;
    for (int p = used + 1; p <= 6; ++p)
        unusedFilled[std::size_t(p - 1)] = u"Чёрный";
    EXPECT_EQ(Answer(column, unusedFilled), value);
    names[std::size_t(used - 1)] = {};
    EXPECT_EQ(Answer(column, names), std::string("Не выбран цвет ") + Ordinals[used - 1] + " полосы");
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeAgainstLibrary,
                         ::testing::Values(ModeName{"four", BandMode::Four, 4}, ModeName{"five", BandMode::Five, 5},
                                           ModeName{"six", BandMode::Six, 6}),
                         [](const auto &info) { return std::string(info.param.id); });

struct Lookup {
    const char *id;
    std::string bytes;
    int index;
};

void PrintTo(const Lookup &c, std::ostream *os)
{
    *os << c.id;
}

class FindColorIndexTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(FindColorIndexTest, SetsColorIndex)
{
    ColorIndex = 99;
    FindColorIndex(MakeBandName(GetParam().bytes));
    EXPECT_EQ(ColorIndex, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Names, FindColorIndexTest,
                         ::testing::Values(Lookup{"black", Cp("Чёрный").toStdString(), 3},
                                           Lookup{"black_with_e", Cp("Черный").toStdString(), 0},
                                           Lookup{"red", Cp("Красный").toStdString(), 5},
                                           Lookup{"red_small_letter", Cp("красный").toStdString(), 0},
                                           Lookup{"silver_first", Cp("Серебристый").toStdString(), 1},
                                           Lookup{"white_last", Cp("Белый").toStdString(), 12}, Lookup{"empty", "", 0},
                                           Lookup{"trailing_space", Cp("Серый ").toStdString(), 0},
                                           Lookup{"prefix_only", Cp("Серебр").toStdString(), 0},
                                           Lookup{"utf8_not_cp1251", "Красный", 0},
                                           Lookup{"whole_buffer", std::string(255, '\xE0'), 0}),
                         [](const auto &info) { return std::string(info.param.id); });

} // namespace
