// The evaluation library through its C interface: the colour code in all
// three band-count modes, its messages, the flags and the result capacity.
#include "Kaltrin_Library_2.h"
#include "code_page_1251.h"
#include "library_call.h"
#include "qt_cp1251.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

enum Mode { None, Four, Five, Six, FourAndFive };

struct Case {
    const char *id;
    Mode mode;
    std::array<const char *, 6> bands; // UTF-8; nullptr and "" are both empty
    const char *expected;
};

std::string Evaluated(Mode mode, const std::array<const char *, 6> &bands)
{
    std::array<std::string, 6> names;
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = bands[i] ? Cp(bands[i]).toStdString() : std::string();
    return Utf8(
        AskLibrary(names, mode == Four || mode == FourAndFive, mode == Five || mode == FourAndFive, mode == Six));
}

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.id;
}

class NominalText : public ::testing::TestWithParam<Case> {};

TEST_P(NominalText, IsTheColourCodesReading)
{
    const Case &c = GetParam();
    EXPECT_EQ(Evaluated(c.mode, c.bands), c.expected);
}

const Case Values[] = {
    {"four_4k7", Four, {"Жёлтый", "Фиолетовый", "Красный", "Золотистый"}, "4,7 кОм ±5%"},
    {"four_100", Four, {"Коричневый", "Чёрный", "Коричневый", "Коричневый"}, "100 Ом ±1%"},
    {"four_silver_multiplier", Four, {"Коричневый", "Чёрный", "Серебристый", "Серебристый"}, "0,1 Ом ±10%"},
    {"four_gold_multiplier", Four, {"Коричневый", "Чёрный", "Золотистый", "Золотистый"}, "1 Ом ±5%"},
    {"four_22_red", Four, {"Красный", "Красный", "Чёрный", "Красный"}, "22 Ом ±2%"},
    {"four_990_below_kilo", Four, {"Белый", "Белый", "Коричневый", "Зелёный"}, "990 Ом ±0,5%"},
    {"four_1k_boundary", Four, {"Коричневый", "Чёрный", "Красный", "Голубой"}, "1 кОм ±0,25%"},
    {"four_2k2", Four, {"Красный", "Красный", "Красный", "Фиолетовый"}, "2,2 кОм ±0,1%"},
    {"four_1M_boundary", Four, {"Коричневый", "Чёрный", "Зелёный", "Серый"}, "1 МОм ±0,05%"},
    {"four_470k", Four, {"Жёлтый", "Фиолетовый", "Жёлтый", "Золотистый"}, "470 кОм ±5%"},
    {"four_33k", Four, {"Оранжевый", "Оранжевый", "Оранжевый", "Золотистый"}, "33 кОм ±5%"},
    {"four_100M", Four, {"Коричневый", "Чёрный", "Фиолетовый", "Коричневый"}, "100 МОм ±1%"},
    {"four_1G_boundary", Four, {"Коричневый", "Чёрный", "Серый", "Коричневый"}, "1 ГОм ±1%"},
    {"four_82G", Four, {"Серый", "Красный", "Белый", "Коричневый"}, "82 ГОм ±1%"},
    {"four_15M", Four, {"Коричневый", "Зелёный", "Голубой", "Серебристый"}, "15 МОм ±10%"},
    {"five_47_5", Five, {"Жёлтый", "Фиолетовый", "Зелёный", "Золотистый", "Зелёный"}, "47,5 Ом ±0,5%"},
    {"five_largest", Five, {"Белый", "Белый", "Белый", "Белый", "Серый"}, "999 ГОм ±0,05%"},
    {"five_1k", Five, {"Коричневый", "Чёрный", "Чёрный", "Коричневый", "Коричневый"}, "1 кОм ±1%"},
    {"five_1_06_ohm", Five, {"Коричневый", "Чёрный", "Голубой", "Серебристый", "Голубой"}, "1,06 Ом ±0,25%"},
    {"five_10_2k", Five, {"Коричневый", "Чёрный", "Красный", "Красный", "Красный"}, "10,2 кОм ±2%"},
    {"five_4_99M", Five, {"Жёлтый", "Белый", "Белый", "Жёлтый", "Коричневый"}, "4,99 МОм ±1%"},
    {"five_1_01G", Five, {"Коричневый", "Чёрный", "Коричневый", "Фиолетовый", "Коричневый"}, "1,01 ГОм ±1%"},
    {"six_4k7_100ppm",
     Six,
     {"Жёлтый", "Фиолетовый", "Чёрный", "Коричневый", "Коричневый", "Коричневый"},
     "4,7 кОм ±1%, ТКС ±100 ppm/°C"},
    {"six_white_1ppm",
     Six,
     {"Красный", "Красный", "Чёрный", "Чёрный", "Красный", "Белый"},
     "220 Ом ±2%, ТКС ±1 ppm/°C"},
    {"six_blue_10ppm",
     Six,
     {"Коричневый", "Чёрный", "Чёрный", "Оранжевый", "Фиолетовый", "Голубой"},
     "100 кОм ±0,1%, ТКС ±10 ppm/°C"},
    {"four_ignores_unused",
     Four,
     {"Коричневый", "Чёрный", "Коричневый", "Коричневый", "мусор", "Зелёный"},
     "100 Ом ±1%"},
};
INSTANTIATE_TEST_SUITE_P(Values, NominalText, ::testing::ValuesIn(Values),
                         [](const auto &info) { return std::string(info.param.id); });

const Case Messages[] = {
    {"all_empty", Four, {}, "Не выбран цвет первой полосы"},
    {"second_empty", Four, {"Красный", "", "Красный", "Золотистый"}, "Не выбран цвет второй полосы"},
    {"only_first", Four, {"Красный"}, "Не выбран цвет второй полосы"},
    {"black_first", Four, {"Чёрный", "Красный", "Красный", "Золотистый"}, "Недопустимый цвет первой полосы"},
    {"gold_digit", Four, {"Красный", "Золотистый", "Красный", "Золотистый"}, "Недопустимый цвет второй полосы"},
    {"black_with_e", Four, {"Красный", "Красный", "Черный", "Золотистый"}, "Недопустимый цвет третьей полосы"},
    {"orange_tolerance", Four, {"Красный", "Красный", "Красный", "Оранжевый"}, "Недопустимый цвет четвёртой полосы"},
    {"small_letter", Four, {"красный", "Красный", "Красный", "Золотистый"}, "Недопустимый цвет первой полосы"},
    {"first_fault_wins", Four, {"Чёрный", "", "", ""}, "Недопустимый цвет первой полосы"},
    {"five_silver_third_digit",
     Five,
     {"Красный", "Красный", "Серебристый", "Красный", "Золотистый"},
     "Недопустимый цвет третьей полосы"},
    {"five_white_tolerance",
     Five,
     {"Красный", "Красный", "Красный", "Красный", "Белый"},
     "Недопустимый цвет пятой полосы"},
    {"five_fifth_empty", Five, {"Красный", "Красный", "Красный", "Красный"}, "Не выбран цвет пятой полосы"},
    {"six_sixth_empty",
     Six,
     {"Красный", "Красный", "Красный", "Красный", "Золотистый"},
     "Не выбран цвет шестой полосы"},
    {"six_green_coefficient",
     Six,
     {"Красный", "Красный", "Красный", "Красный", "Золотистый", "Зелёный"},
     "Недопустимый цвет шестой полосы"},
    {"no_flag", None, {"Красный", "Красный", "Красный", "Золотистый"}, "Не выбрано количество полос"},
    {"two_flags", FourAndFive, {"Красный", "Красный", "Красный", "Золотистый"}, "Не выбрано количество полос"},
};
INSTANTIATE_TEST_SUITE_P(Messages, NominalText, ::testing::ValuesIn(Messages),
                         [](const auto &info) { return std::string(info.param.id); });

std::array<BandName, 6> FourBandNames()
{
    std::array<BandName, 6> names{};
    const char *bands[] = {"Жёлтый", "Фиолетовый", "Красный", "Золотистый"};
    for (int i = 0; i < 4; ++i)
        StoreBandName(names[i], Cp(bands[i]).toStdString());
    return names;
}

// The three flags with their upper bytes set: only the low byte says which.
struct FlagCase {
    const char *id;
    uint32_t four, five, six;
    const char *answer;
};

void PrintTo(const FlagCase &c, std::ostream *os)
{
    *os << c.id;
}

class Flags : public ::testing::TestWithParam<FlagCase> {};

TEST_P(Flags, OnlyTheLowByteCounts)
{
    const FlagCase &c = GetParam();
    // Six names that read differently with four, five and six bands.
    std::array<std::string, 6> names;
    const char *bands[] = {"Жёлтый", "Фиолетовый", "Чёрный", "Коричневый", "Коричневый", "Красный"};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = Cp(bands[i]).toStdString();
    EXPECT_EQ(Utf8(AskLibrary(names, c.four, c.five, c.six)), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    UpperBytes, Flags,
    ::testing::Values(FlagCase{"four", 0xABCDEF01u, 0xFFFFFF00u, 0x12345600u, "47 Ом ±1%"},
                      FlagCase{"five", 0xFFFFFF00u, 0x00000101u, 0x80000000u, "4,7 кОм ±1%"},
                      FlagCase{"six", 0x01010100u, 0xFFFFFF00u, 0xFFFFFF01u, "4,7 кОм ±1%, ТКС ±50 ppm/°C"},
                      FlagCase{"none", 0xFFFFFF00u, 0x01010100u, 0x00FF0000u, "Не выбрано количество полос"}),
    [](const auto &info) { return std::string(info.param.id); });

struct Guarded {
    BandName result;
    unsigned char guard[64];
};

class Capacity : public ::testing::TestWithParam<int32_t> {};

// The answer is cut to the capacity, clamped to 0..255, and nothing is
// written past it.
TEST_P(Capacity, CutsTheTextAndWritesNothingPastIt)
{
    const int32_t capacity = GetParam();
    const std::size_t room = std::size_t(std::clamp(capacity, 0, 255));
    const auto n = FourBandNames();
    Guarded g;
    std::memset(&g, 0xA5, sizeof g);
    GetResistNominal(&n[0], &n[1], &n[2], &n[3], &n[4], &n[5], 1, 0, 0, &g.result, capacity);
    const std::string whole = Cp("4,7 кОм ±5%").toStdString();
    EXPECT_EQ(BandNameText(g.result), whole.substr(0, room));
    for (std::size_t i = std::max(room, whole.size()); i < sizeof g.result.text; ++i)
        ASSERT_EQ(static_cast<unsigned char>(g.result.text[i]), 0xA5) << "byte " << i;
    for (unsigned char byte : g.guard)
        ASSERT_EQ(byte, 0xA5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, Capacity, ::testing::Values(-7, 0, 1, 5, 10, 255, 100000));

// Calls from several threads at once answer as calls from one thread do.
TEST(Threads, AnswerAsOneThreadDoes)
{
    std::vector<std::string> alone;
    for (const Case &c : Values)
        alone.push_back(Evaluated(c.mode, c.bands));
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int round = 0; round < 200; ++round)
                for (std::size_t i = 0; i < alone.size(); ++i)
                    if (Evaluated(Values[i].mode, Values[i].bands) != alone[i])
                        ++wrong;
        });
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The program's table of the code page is Qt's codec, byte for byte and
// character for character.
TEST(CodePage, IsQtsWindows1251)
{
    QStringDecoder decoder("windows-1251");
    for (int byte = 0; byte < 256; ++byte) {
        const char b = char(byte);
        const QString qt = decoder.decode(QByteArrayView(&b, 1));
        ASSERT_EQ(qt.size(), 1) << "byte " << byte;
        EXPECT_EQ(char32_t(qt[0].unicode()), kaltrin::Cp1251CodePoint(static_cast<unsigned char>(byte)))
            << "byte " << byte;
    }
    QStringEncoder encoder("windows-1251", QStringEncoder::Flag::Stateless);
    for (char32_t point = 1; point < 0x10000; ++point) {
        if (point >= 0xD800 && point < 0xE000)
            continue;
        const QByteArray qt = encoder.encode(QString(QChar(char16_t(point))));
        const auto ours = kaltrin::Cp1251Byte(point);
        if (ours)
            EXPECT_EQ(qt, QByteArray(1, *ours)) << "U+" << std::hex << unsigned(point);
        else
            // Qt's codec drops the characters Unicode lets a renderer ignore.
            EXPECT_TRUE(qt == "\x1A" || qt.isEmpty()) << "U+" << std::hex << unsigned(point);
    }
}

TEST(Robustness, RandomNamesAndFlagsGiveABoundedAnswer)
{
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    const auto known = FourBandNames();
    for (int round = 0; round < 20000; ++round) {
        std::array<BandName, 6> names{};
        for (BandName &name : names) {
            if (byte(random) < 64) {
                name = known[std::size_t(byte(random) % 4)];
                continue;
            }
            // Any length byte with any bytes behind it, the whole buffer filled.
            for (char &c : name.text)
                c = char(byte(random));
            name.length = static_cast<unsigned char>(byte(random) % 16 == 0 ? byte(random) : byte(random) % 12);
        }
        const auto before = names;
        Guarded g;
        std::memset(&g, 0xA5, sizeof g);
        const int32_t capacity = byte(random) - 20;
        GetResistNominal(&names[0], &names[1], &names[2], &names[3], &names[4], &names[5], uint32_t(random()),
                         uint32_t(random()), uint32_t(random()), &g.result, capacity);
        ASSERT_LE(int(g.result.length), std::max(0, std::min(capacity, 255)));
        ASSERT_EQ(std::memcmp(&before, &names, sizeof names), 0) << "names must stay unchanged";
        for (unsigned char b : g.guard)
            ASSERT_EQ(b, 0xA5);
    }
}

TEST(Robustness, NullNamesAreEmpty)
{
    BandName result{};
    GetResistNominal(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, &result, 255);
    EXPECT_EQ(Utf8(BandNameText(result)), "Не выбран цвет первой полосы");
    GetResistNominal(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 1, 0, 0, nullptr, 255);
}

} // namespace

namespace {

// A digest of the library's answers for every arrangement of the twelve
// colours over the bands of one mode, positions beyond it empty.
QByteArray AnswersDigest(Mode mode, int bands)
{
    const char *colours[] = {"Серебристый", "Золотистый", "Чёрный",  "Коричневый", "Красный", "Оранжевый",
                             "Жёлтый",      "Зелёный",    "Голубой", "Фиолетовый", "Серый",   "Белый"};
    std::array<BandName, 12> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        StoreBandName(names[i], Cp(colours[i]).toStdString());
    const BandName empty{};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::array<int, 6> at{};
    for (;;) {
        std::array<const BandName *, 6> band{};
        for (int i = 0; i < 6; ++i)
            band[std::size_t(i)] = i < bands ? &names[std::size_t(at[std::size_t(i)])] : &empty;
        BandName result{};
        GetResistNominal(band[0], band[1], band[2], band[3], band[4], band[5], mode == Four, mode == Five, mode == Six,
                         &result, 255);
        hash.addData(QByteArrayView(reinterpret_cast<const char *>(&result), result.length + 1));
        int i = 0;
        while (i < bands && ++at[std::size_t(i)] == 12)
            at[std::size_t(i++)] = 0;
        if (i == bands)
            break;
    }
    return hash.result().toHex();
}

struct DigestCase {
    const char *id;
    Mode mode;
    int bands;
    const char *digest;
};

void PrintTo(const DigestCase &c, std::ostream *os)
{
    *os << c.id;
}

class EveryArrangement : public ::testing::TestWithParam<DigestCase> {};

// The answers of this library, kept as digests: a change to any of the
// texts for any arrangement of colours shows here.
TEST_P(EveryArrangement, GivesTheSameTextsAsAlways)
{
    EXPECT_EQ(AnswersDigest(GetParam().mode, GetParam().bands).toStdString(), GetParam().digest);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EveryArrangement,
    ::testing::Values(DigestCase{"four", Four, 4, "674b9913914861aca990f2ce7bfff58dce52425c4f83f1f301568f9228c9d6c6"},
                      DigestCase{"five", Five, 5, "70a24e7d04baf57d96126c41c5d706da16cbae0c4401285e667e9b5752b6c476"},
                      DigestCase{"six", Six, 6, "dfcd918a00cab82e85f5266d00d07733f33ff3d300da8c2325c1239df48c27a2"}),
    [](const auto &info) { return std::string(info.param.id); });

} // namespace
