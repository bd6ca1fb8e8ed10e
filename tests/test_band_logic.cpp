// The colour vocabulary as bytes, the mode table, and the lookup from a band
// name to its picture index.
#include "ControlColorLines.h"
#include "color_lists.h"
#include "cp1251.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct NameBytes {
    int index;
    const char *utf8;
    int bytes;
};

void PrintTo(const NameBytes &c, std::ostream *os) { *os << c.utf8; }

class ColourName : public ::testing::TestWithParam<NameBytes> {};

TEST_P(ColourName, HasItsWindows1251Bytes)
{
    const NameBytes &n = GetParam();
    const QByteArray bytes = ColorNameTable()[n.index];
    EXPECT_EQ(bytes.size(), n.bytes);
    EXPECT_EQ(bytes, Cp(n.utf8));
    EXPECT_EQ(FromCp1251(bytes), MultiplierColors[n.index - 1].toString());
}

INSTANTIATE_TEST_SUITE_P(All, ColourName, ::testing::Values(
    NameBytes{1, "Серебристый", 11}, NameBytes{2, "Золотистый", 10}, NameBytes{3, "Чёрный", 6},
    NameBytes{4, "Коричневый", 10}, NameBytes{5, "Красный", 7}, NameBytes{6, "Оранжевый", 9},
    NameBytes{7, "Жёлтый", 6}, NameBytes{8, "Зелёный", 7}, NameBytes{9, "Голубой", 7},
    NameBytes{10, "Фиолетовый", 10}, NameBytes{11, "Серый", 5}, NameBytes{12, "Белый", 5}));

TEST(ColourName, YoIsByteB8)
{
    for (int index : {3, 7, 8})
        EXPECT_TRUE(ColorNameTable()[index].contains('\xB8')) << index;
    EXPECT_EQ(ColorNameTable()[3], QByteArray("\xD7\xB8\xF0\xED\xFB\xE9"));
}

QStringList Names(std::span<const QStringView> list)
{
    QStringList out;
    for (QStringView name : list)
        out << name.toString();
    return out;
}

QStringList Words(const char *utf8)
{
    return QString::fromUtf8(utf8).split(u' ');
}

TEST(ColourLists, HoldTheirEntriesInOrder)
{
    EXPECT_EQ(Names(FirstDigitColors), Words("Коричневый Красный Оранжевый Жёлтый Зелёный Голубой Фиолетовый Серый Белый"));
    EXPECT_EQ(Names(DigitColors), Words("Чёрный Коричневый Красный Оранжевый Жёлтый Зелёный Голубой Фиолетовый Серый Белый"));
    EXPECT_EQ(Names(MultiplierColors), Words("Серебристый Золотистый Чёрный Коричневый Красный Оранжевый Жёлтый Зелёный Голубой Фиолетовый Серый Белый"));
    EXPECT_EQ(Names(ToleranceColors), Words("Серебристый Золотистый Коричневый Красный Зелёный Голубой Фиолетовый Серый"));
    EXPECT_EQ(Names(TempCoefColors), Words("Коричневый Красный Оранжевый Жёлтый Голубой Фиолетовый Белый"));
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

TEST(ModeTable, ColumnsGiveFlagsAndPositionLists)
{
    const BandModeColumn &four = ModeColumn(BandMode::Four);
    const BandModeColumn &five = ModeColumn(BandMode::Five);
    const BandModeColumn &six = ModeColumn(BandMode::Six);
    EXPECT_TRUE(four.FourBands && !four.FiveBands && !four.SixBands);
    EXPECT_TRUE(!five.FourBands && five.FiveBands && !five.SixBands);
    EXPECT_TRUE(!six.FourBands && !six.FiveBands && six.SixBands);
    EXPECT_EQ(Names(four.PositionLists[2]), Names(MultiplierColors));
    EXPECT_EQ(Names(four.PositionLists[3]), Names(ToleranceColors));
    EXPECT_FALSE(four.uses(5));
    EXPECT_FALSE(four.uses(6));
    for (const BandModeColumn *column : {&five, &six}) {
        EXPECT_EQ(Names(column->PositionLists[2]), Names(DigitColors));
        EXPECT_EQ(Names(column->PositionLists[3]), Names(MultiplierColors));
        EXPECT_EQ(Names(column->PositionLists[4]), Names(ToleranceColors));
    }
    EXPECT_FALSE(five.uses(6));
    EXPECT_EQ(Names(six.PositionLists[5]), Names(TempCoefColors));
}

struct Lookup {
    const char *id;
    std::string bytes;
    int index;
};

void PrintTo(const Lookup &c, std::ostream *os) { *os << c.id; }

class FindColorIndexTest : public ::testing::TestWithParam<Lookup> {};

TEST_P(FindColorIndexTest, SetsColorIndex)
{
    ColorIndex = 99;
    FindColorIndex(MakeBandName(GetParam().bytes));
    EXPECT_EQ(ColorIndex, GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Names, FindColorIndexTest, ::testing::Values(
    Lookup{"black", Cp("Чёрный").toStdString(), 3},
    Lookup{"black_with_e", Cp("Черный").toStdString(), 0},
    Lookup{"red", Cp("Красный").toStdString(), 5},
    Lookup{"red_small_letter", Cp("красный").toStdString(), 0},
    Lookup{"silver_first", Cp("Серебристый").toStdString(), 1},
    Lookup{"white_last", Cp("Белый").toStdString(), 12},
    Lookup{"empty", "", 0},
    Lookup{"trailing_space", Cp("Серый ").toStdString(), 0},
    Lookup{"prefix_only", Cp("Серебр").toStdString(), 0},
    Lookup{"utf8_not_cp1251", "Красный", 0},
    Lookup{"whole_buffer", std::string(255, '\xE0'), 0}),
    [](const auto &info) { return std::string(info.param.id); });

} // namespace
