// kaltrin-code combine held against a search of its own: every network it
// lists is recomputed from its resistors in exact fractions (its value and
// deviation as printed), and no network of the same standard values comes
// closer than the ones it lists.
#include "code_commands.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

__extension__ using Exact = unsigned __int128;

// Every value here is a whole number of ten-thousandths of an ohm.
constexpr int Places = 4;

Exact Power(int n)
{
    Exact p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// "0.0047", "680", "4700.5" in ten-thousandths.
Exact TenThousandths(const std::string &decimal)
{
    const std::size_t point = decimal.find('.');
    const std::string whole = decimal.substr(0, point);
    std::string fraction = point == std::string::npos ? "" : decimal.substr(point + 1);
    EXPECT_LE(fraction.size(), std::size_t(Places)) << decimal;
    fraction.resize(Places, '0');
    Exact out = 0;
    for (char c : whole + fraction)
        out = out * 10 + Exact(c - '0');
    return out;
}

std::string Decimal(Exact scaled, int places, bool negative)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(scaled % 10)));
        scaled /= 10;
    } while (scaled > 0);
    if (int(digits.size()) <= places)
        digits.insert(0, std::size_t(places + 1 - int(digits.size())), '0');
    std::string out = digits.substr(0, digits.size() - std::size_t(places));
    if (places > 0)
        out += "." + digits.substr(digits.size() - std::size_t(places));
    return (negative ? "-" : "") + out;
}

// num / den rounded half away from zero to `places` places.
Exact RoundedTo(Exact num, Exact den, int places)
{
    return (num * Power(places) * 2 + den) / (den * 2);
}

struct Network {
    Exact num, den; // its value in ten-thousandths of an ohm
};

Network Joined(const std::string &shape, const std::vector<Exact> &r)
{
    if (shape == "series")
        return r.size() == 2 ? Network{r[0] + r[1], 1} : Network{r[0] + r[1] + r[2], 1};
    if (shape == "parallel")
        return r.size() == 2 ? Network{r[0] * r[1], r[0] + r[1]}
                             : Network{r[0] * r[1] * r[2], r[0] * r[1] + r[0] * r[2] + r[1] * r[2]};
    if (shape == "series_of_parallel") // a + (b ∥ c)
        return {r[0] * (r[1] + r[2]) + r[1] * r[2], r[1] + r[2]};
    EXPECT_EQ(shape, "parallel_of_series"); // a ∥ (b + c)
    return {r[0] * (r[1] + r[2]), r[0] + r[1] + r[2]};
}

// The series' values, in ohms, in the decades from a hundredth to a hundred
// times the target's, from 0,01 Ω to 999 ГОм.
std::vector<long double> Candidates(const std::vector<int> &significands, long double target)
{
    const int decade = int(std::floor(std::log10(target) + 1e-12L));
    const int digits = significands.front() >= 100 ? 3 : 2;
    std::vector<long double> out;
    for (int d = decade - 2; d <= decade + 2; ++d)
        for (int s : significands) {
            const long double value = s * std::pow(10.0L, d - digits + 1);
            if (value >= 0.01L * (1 - 1e-12L) && value <= 999e9L * (1 + 1e-12L))
                out.push_back(value);
        }
    return out;
}

// The `kept` smallest |deviation|s of every network of two (and three) of
// the values, smallest first.
std::vector<long double> BestDeviations(const std::vector<long double> &v, long double target, int count,
                                        std::size_t kept)
{
    std::vector<long double> out;
    const auto add = [&](long double value) {
        const long double d = std::fabs(value - target) / target;
        if (out.size() == kept && d >= out.back())
            return;
        out.insert(std::upper_bound(out.begin(), out.end(), d), d);
        if (out.size() > kept)
            out.pop_back();
    };
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i; j < v.size(); ++j) {
            const long double a = v[i], b = v[j];
            add(a + b);
            add(a * b / (a + b));
            if (count < 3)
                continue;
            for (std::size_t k = j; k < v.size(); ++k) {
                const long double c = v[k];
                add(a + b + c);
                add(1 / (1 / a + 1 / b + 1 / c));
            }
            // x + (a ∥ b) and x ∥ (a + b) for any x.
            for (long double x : v) {
                add(x + a * b / (a + b));
                add(1 / (1 / x + 1 / (a + b)));
            }
        }
    return out;
}

struct CombineCase {
    const char *id;
    const char *value; // as typed, in ohms
    const char *series;
    int count;
};

void PrintTo(const CombineCase &c, std::ostream *os)
{
    *os << c.id;
}

class Combine : public ::testing::TestWithParam<CombineCase> {};

TEST_P(Combine, ListsExactNetworksThatNoOtherBeats)
{
    const CombineCase &c = GetParam();
    const CommandResult result =
        RunKaltrinCode({"combine", c.value, "--series", c.series, "--count", std::to_string(c.count), "--json"});
    ASSERT_EQ(result.status, 0) << result.err;
    const nlohmann::json answer = nlohmann::json::parse(result.out);
    const Exact target = TenThousandths(answer["ohms_exact"].get<std::string>());
    const std::vector<nlohmann::json> networks = answer["combinations"];
    ASSERT_EQ(networks.size(), 5u);

    std::vector<long double> listed;
    for (const nlohmann::json &n : networks) {
        std::vector<Exact> parts;
        for (const nlohmann::json &r : n["resistors"]) {
            parts.push_back(TenThousandths(r["ohms_exact"].get<std::string>()));
            // A resistor without colours says why, as the text does.
            EXPECT_EQ(r["colours"].is_null(), r["colours_note"].is_string()) << r.dump();
        }
        ASSERT_LE(int(parts.size()), c.count) << n.dump();
        const Network v = Joined(n["shape"].get<std::string>(), parts);
        // The value in ohms to a millionth, as printed without its zeros.
        std::string ohms = Decimal(RoundedTo(v.num, v.den * Power(Places), 6), 6, false);
        ohms.erase(ohms.find_last_not_of('0') + 1);
        if (ohms.back() == '.')
            ohms.pop_back();
        EXPECT_EQ(n["ohms_rounded"], ohms) << n.dump();
        // (v - t) / t in percent, to a thousandth of a percent.
        const Exact reached = v.num, wanted = v.den * target;
        const bool below = reached < wanted;
        const Exact off = below ? wanted - reached : reached - wanted;
        const Exact percent = RoundedTo(off * 100, wanted, 3);
        EXPECT_EQ(n["deviation_percent"].get<double>(), std::stod(Decimal(percent, 3, below))) << n.dump();
        EXPECT_EQ(n["exact"], off == 0) << n.dump();
        listed.push_back((long double)off / (long double)wanted);
    }

    const nlohmann::json series = nlohmann::json::parse(RunKaltrinCode({"series", c.series, "--json"}).out);
    const long double t = (long double)target / 1e4L;
    const std::vector<long double> best = BestDeviations(Candidates(series["values"], t), t, c.count, listed.size());
    ASSERT_EQ(best.size(), listed.size());
    for (std::size_t k = 0; k < listed.size(); ++k)
        EXPECT_NEAR(listed[k], best[k], 1e-12L * std::max(1.0L, best[k])) << "network " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Networks, Combine,
    ::testing::Values(CombineCase{"pairs_e3", "4k8", "E3", 2}, CombineCase{"pairs_e24", "1234", "E24", 2},
                      CombineCase{"threes_e6", "777", "E6", 3}, CombineCase{"threes_e12", "777", "E12", 3},
                      CombineCase{"threes_with_a_large_partner", "340k", "E6", 3},
                      CombineCase{"the_smallest_value", "0.01", "E3", 2},
                      CombineCase{"threes_at_the_smallest_value", "0.01", "E3", 3},
                      CombineCase{"threes_below_a_tenth", "0.0333", "E12", 3},
                      CombineCase{"threes_at_the_top", "900G", "E6", 3}, CombineCase{"threes_e24", "4.8M", "E24", 3},
                      CombineCase{"threes_e48", "12345.6789", "E48", 3}),
    [](const auto &info) { return std::string(info.param.id); });

} // namespace
