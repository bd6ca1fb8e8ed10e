// kaltrin-code end to end: the real program run with arguments, its exact
// output and exit status, both reading directions and the error paths.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Outcome {
    std::string out, err;
    int status;
};

std::string Quoted(const std::string &arg)
{
    std::string out = "'";
    for (char c : arg)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Slurp(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Outcome KaltrinCode(const std::vector<std::string> &args)
{
    char folder[] = "/tmp/kaltrin-code-XXXXXX";
    EXPECT_NE(mkdtemp(folder), nullptr);
    const std::string out = std::string(folder) + "/out", err = std::string(folder) + "/err";
    std::string command = Quoted(KALTRIN_CODE);
    for (const std::string &arg : args)
        command += ' ' + Quoted(arg);
    command += " >" + out + " 2>" + err + " </dev/null";
    const int status = std::system(command.c_str());
    Outcome run{Slurp(out), Slurp(err), WIFEXITED(status) ? WEXITSTATUS(status) : -1};
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(folder);
    return run;
}

struct Case {
    const char *id;
    std::vector<std::string> args;
    const char *out;
    const char *err; // the start of standard error
    int status;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.id; }

class Program : public ::testing::TestWithParam<Case> {};

TEST_P(Program, PrintsAndExitsAsPromised)
{
    const Case &c = GetParam();
    const Outcome run = KaltrinCode(c.args);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err) << run.err;
    EXPECT_EQ(run.status, c.status);
}

const char *const Usage =
    "usage: kaltrin-code decode COLOUR... | encode VALUE [--bands 4|5|6] [--tolerance PERCENT] "
    "[--tc PPM] | --help | --version\n";

INSTANTIATE_TEST_SUITE_P(Runs, Program, ::testing::Values(
    Case{"encode_four_bands", {"encode", "4k7"},
         "Жёлтый Фиолетовый Красный Золотистый\n4,7 кОм ±5%\n", "", 0},
    Case{"encode_five_bands_by_digits", {"encode", "4,75 кОм"},
         "Жёлтый Фиолетовый Зелёный Коричневый Коричневый\n4,75 кОм ±1%\n", "", 0},
    Case{"encode_six_bands", {"encode", "4.7", "--bands", "6", "--tolerance", "0,25", "--tc", "50"},
         "Жёлтый Фиолетовый Чёрный Серебристый Голубой Красный\n4,7 Ом ±0,25%, ТКС ±50 ppm/°C\n", "", 0},
    Case{"encode_too_small_for_three_digits", {"encode", "R47", "--bands", "6"}, "",
         "kaltrin-code: номинал меньше, чем записывает цветной код с 6 полосами\n", 1},
    Case{"decode_forward_only", {"decode", "жёлтый", "фиолетовый", "красный", "золотистый"},
         "4,7 кОм ±5%\n4,465 … 4,935 кОм\nряд E3\n", "", 0},
    Case{"decode_from_the_wrong_end", {"decode", "золотистый", "красный", "фиолетовый", "жёлтый"},
         "Недопустимый цвет первой полосы\n"
         "\nс другого конца (Жёлтый Фиолетовый Красный Золотистый):\n4,7 кОм ±5%\n4,465 … 4,935 кОм\nряд E3\n"
         "\nвероятно, полосы надо читать с другого конца: стандартный номинал даёт только это чтение\n",
         "", 0},
    Case{"decode_both_ends_standard", {"decode", "brown", "black", "red", "red"},
         "1 кОм ±2%\n0,98 … 1,02 кОм\nряд E3\n"
         "\nс другого конца (Красный Красный Чёрный Коричневый):\n22 Ом ±1%\n21,78 … 22,22 Ом\nряд E3\n",
         "", 0},
    Case{"decode_only_the_other_end_standard", {"decode", "red", "green", "black", "brown", "brown"},
         "2,5 кОм ±1%\n2,475 … 2,525 кОм\nне из стандартных рядов: проверьте полосы\n"
         "\nс другого конца (Коричневый Коричневый Чёрный Зелёный Красный):\n11 МОм ±2%\n10,78 … 11,22 МОм\nряд E24\n"
         "\nвероятно, полосы надо читать с другого конца: стандартный номинал даёт только это чтение\n",
         "", 0},
    Case{"decode_e24_value", {"decode", "red", "yellow", "brown", "gold"},
         "240 Ом ±5%\n228 … 252 Ом\nряд E24\n", "", 0},
    Case{"decode_e96_value", {"decode", "red", "gray", "brown", "gold"},
         "280 Ом ±5%\n266 … 294 Ом\nряд E96\n", "", 0},
    Case{"decode_no_valid_reading", {"decode", "серебристый", "красный", "красный", "золотистый"},
         "Недопустимый цвет первой полосы\n", "", 1},
    Case{"decode_empty_band", {"decode", "красный", "", "красный", "золотистый"},
         "Не выбран цвет второй полосы\n", "", 1},
    Case{"decode_unknown_colour", {"decode", "красный", "синий", "красный", "золотистый"},
         "", "kaltrin-code: «синий» — не цвет цветового кода\n", 1},
    Case{"decode_three_colours", {"decode", "red", "red", "red"},
         "", "kaltrin-code: decode: нужно 4, 5 или 6 цветов\nusage: kaltrin-code", 2},
    Case{"encode_not_a_value", {"encode", "4k7k"}, "", "kaltrin-code: «4k7k» — не номинал сопротивления\n", 1},
    Case{"encode_too_many_digits", {"encode", "4.75k", "--bands", "4"}, "",
         "kaltrin-code: номинал не записывается 4 полосами", 1},
    Case{"encode_bad_bands", {"encode", "4k7", "--bands", "7"}, "", "kaltrin-code: --bands: 4, 5 или 6\nusage:", 2},
    Case{"encode_tc_without_six", {"encode", "4k7", "--bands", "5", "--tc", "50"}, "",
         "kaltrin-code: --tc бывает только у шести полос\n", 2},
    Case{"no_command", {}, "", "kaltrin-code: не задана команда\nusage:", 2},
    Case{"broken_and_long_input_quoted_shortly", {"decode", "\xFF" + std::string(100000, 'a'), "red", "red", "red"}, "",
         "kaltrin-code: «\xEF\xBF\xBD" "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…» — не цвет цветового кода\n", 1},
    Case{"version", {"--version"}, "kaltrin-code 2.0\n", "", 0}),
    [](const auto &info) { return std::string(info.param.id); });

TEST(Program, HelpStartsWithTheUsageLine)
{
    const Outcome run = KaltrinCode({"--help"});
    EXPECT_EQ(run.out.substr(0, std::string(Usage).size()), Usage);
    EXPECT_EQ(run.status, 0);
}

} // namespace
