// The two forms of the core's 128-bit arithmetic: the halves a 32-bit target
// computes with give what the compiler's own type gives.
#include "wide_unsigned.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using kaltrin::WideHalves;

#if defined(__SIZEOF_INT128__)
__extension__ using Native = unsigned __int128;

WideHalves Halves(Native n)
{
    return {std::uint64_t(n >> 64), std::uint64_t(n)};
}

// Values at the edges the texts meet: zero, one, powers of ten, the 64-bit
// limit and past it, and random ones of every width.
std::vector<Native> Values()
{
    std::vector<Native> out = {0, 1, 9, 10, 10'000, UINT64_MAX, Native(UINT64_MAX) + 1, ~Native(0)};
    Native ten = 1;
    for (int i = 0; i <= 38; ++i, ten *= 10)
        out.insert(out.end(), {ten, ten - 1, ten + 1});
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 300; ++i) {
        const Native n = Native(random()) << 64 | random();
        out.push_back(n >> (random() % 128));
    }
    return out;
}

TEST(WideHalves, CalculateAsTheCompilersType)
{
    const auto values = Values();
    for (const Native a : values) {
        for (const Native b : values) {
            const WideHalves x = Halves(a), y = Halves(b);
            ASSERT_EQ(x + y, Halves(a + b));
            ASSERT_EQ(x - y, Halves(a - b));
            ASSERT_EQ(x * y, Halves(a * b));
            ASSERT_EQ(x < y, a < b);
            ASSERT_EQ(x == y, a == b);
            if (b != 0) {
                ASSERT_EQ(x / y, Halves(a / b)) << std::uint64_t(a >> 64) << ":" << std::uint64_t(a) << " / "
                                                << std::uint64_t(b >> 64) << ":" << std::uint64_t(b);
                ASSERT_EQ(x % y, Halves(a % b));
            }
        }
    }
}
#else
TEST(WideHalves, CalculateAsTheCompilersType)
{
    GTEST_SKIP() << "this compiler has no 128-bit type to compare with";
}
#endif

} // namespace
