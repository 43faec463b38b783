// The lists and the result, byte for byte, as the platform's generator gives
// them for the second of the run.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "sizes.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

namespace {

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

// Positions of nine digits need an n above 10^8: the longest test, about
// half a gigabyte of output. Such a run takes more than a second, so its
// seed is told apart by the first values of its X list; the output is then
// compared with the generator's as it streams, a chunk at a time.
TEST(ExactOutput, NineDigitPositionsAreWrittenInFull_LongestTest)
{
    SKIP_ON_WINDOWS("rand() reaches only 32767, so no position has more than five digits");
    const int n = 120'000'000, m = 3000;
    const std::string prefix = "n= ? m= ? X= (";
    const size_t head_size = prefix.size() + 64 * 5;  // 64 values of up to "-100,"
    std::time_t before = std::time(nullptr);
    Child child;
    child.type(std::to_string(n) + " " + std::to_string(m));

    std::string head;  // the output's first bytes, until the seed is known
    std::vector<unsigned> seeds;
    std::optional<PipedOutputStream> expected;
    size_t compared = 0;
    std::string difference;  // where the output first departs from the expected
    Outcome outcome = child.stream([&](std::string_view chunk) {
        if (!expected) {
            head += chunk;
            if (head.size() < head_size)
                return;
            for (std::time_t second = before; second <= std::time(nullptr); second++) {
                Generator generator(static_cast<unsigned>(second));
                std::string start = prefix;
                for (int k = 0; k < 64; k++)
                    start += std::to_string(static_cast<int>(generator.next() % 200) - 100) + ",";
                if (head.starts_with(start))
                    seeds.push_back(static_cast<unsigned>(second));
            }
            if (seeds.size() != 1)
                return;
            expected.emplace(n, m, seeds[0]);
            chunk = head;
        }
        std::string_view wanted = expected->take(chunk.size());
        if (difference.empty())
            difference = first_difference(chunk, wanted, compared);
        compared += chunk.size();
    });
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    ASSERT_EQ(seeds.size(), 1u) << "seconds whose draws begin the X list";
    EXPECT_EQ(expected->longest_position(), 9) << "no position of nine digits drawn";
    EXPECT_EQ(difference, "");
    EXPECT_TRUE(expected->at_end()) << "the output ends after " << compared << " bytes, early";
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
