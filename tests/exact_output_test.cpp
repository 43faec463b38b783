// The lists and the result, byte for byte, as the platform's generator gives
// them for the second of the run.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

namespace {

struct Sizes {
    int n, m;
};

void PrintTo(const Sizes& sizes, std::ostream* os)
{
    *os << "n=" << sizes.n << " m=" << sizes.m;
}

std::string sizes_name(const ::testing::TestParamInfo<Sizes>& info)
{
    // Built up step by step: g++ 12 warns falsely (-Wrestrict) on a literal
    // followed by + and a temporary string.
    std::string name = "n";
    name += std::to_string(info.param.n);
    name += "_m";
    name += std::to_string(info.param.m);
    return name;
}

class ExactOutput : public ::testing::TestWithParam<Sizes> {};

TEST_P(ExactOutput, IsWhatTheGeneratorGivesForTheSecondOfTheRun)
{
    auto [n, m] = GetParam();
    expect_exact_output(std::to_string(n) + " " + std::to_string(m) + "\n", n, m);
}

// On Windows rand() stops at 32767, so an n above that still gets positions
// below 32768 only; the 100000 rows show it.
INSTANTIATE_TEST_SUITE_P(Sizes, ExactOutput,
                         ::testing::Values(Sizes{1, 1}, Sizes{1, 7}, Sizes{6, 1}, Sizes{3, 3},
                                           Sizes{4, 3}, Sizes{250, 1000}, Sizes{32768, 3000},
                                           Sizes{100000, 1}, Sizes{100000, 100000}),
                         sizes_name);

// Positions of nine digits need an n above 10^8. Such a run takes more than
// a second, so its seed is told apart by the first values of its X list.
TEST(ExactOutput, NineDigitPositionsAreWrittenInFull)
{
    SKIP_ON_WINDOWS("rand() reaches only 32767, so no position has more than five digits");
    const int n = 120'000'000, m = 3000;
    std::time_t before = std::time(nullptr);
    Outcome outcome = run(std::to_string(n) + " " + std::to_string(m));
    std::time_t after = std::time(nullptr);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::vector<unsigned> seeds;
    for (std::time_t second = before; second <= after; second++) {
        Generator generator(static_cast<unsigned>(second));
        std::string start = "n= ? m= ? X= (";
        for (int k = 0; k < 64; k++)
            start += std::to_string(static_cast<int>(generator.next() % 200) - 100) + ",";
        if (outcome.out.starts_with(start))
            seeds.push_back(static_cast<unsigned>(second));
    }
    ASSERT_EQ(seeds.size(), 1u) << "seconds whose draws begin the X list";
    Lists lists = expected_lists(n, m, seeds[0]);
    bool nine_digits = false;  // between "(" or "," and the next ","
    for (size_t start = 4, comma; (comma = lists.y_line.find(',', start)) != std::string::npos;
         start = comma + 1)
        nine_digits = nine_digits || comma - start == 9;
    EXPECT_TRUE(nine_digits) << "no position of nine digits drawn";
    expect_same_output(outcome.out, piped_output(lists));
}

TEST(ExactOutput, SameSizesInTheSameSecondGiveTheSameOutput)
{
    Outcome first, second;
    in_one_second([&] {
        Child a, b;
        a.type("30 40\n");
        b.type("30 40\n");
        first = a.finish();
        second = b.finish();
    });
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(first.out.find("a legnagyobb elem"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
}

}  // namespace
