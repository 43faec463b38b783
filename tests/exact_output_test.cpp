// The lists and the result, byte for byte, as the platform's generator gives
// them for the second in which the sizes were read.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "screen.hpp"
#include "sizes.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

class ExactOutput : public ::testing::TestWithParam<Sizes> {};

TEST_P(ExactOutput, IsWhatTheGeneratorGivesForTheSecondOfTheRun)
{
    auto [n, m] = GetParam();
    EXPECT_TRUE(exact_output(std::to_string(n) + " " + std::to_string(m) + "\n", n, m));
}

// On Windows rand() stops at 32767, so an n above that still gets positions
// below 32768 only; the 100000 rows show it.
INSTANTIATE_TEST_SUITE_P(Sizes, ExactOutput,
                         ::testing::Values(Sizes{1, 1}, Sizes{1, 7}, Sizes{6, 1}, Sizes{3, 3},
                                           Sizes{4, 3}, Sizes{250, 1000}, Sizes{32768, 3000},
                                           Sizes{100000, 1}, Sizes{100000, 100000}),
                         sizes_name);

// The selection over many sizes: runs started in the same second share
// their seed, but each size lists other positions. A selection that skips
// y[1], or that stops early at 98, gives a wrong result in about half the
// runs of each half of the sweep (so measured over 20000 seeds of glibc's
// generator), so that the chance that a faulty program passes the sweep is
// of the order of 2^-40.
TEST(ExactOutput, SelectsTheLargestOverASweepOfSizes)
{
    std::vector<Sizes> sweep;
    for (int n = 2; n < 60; n++)
        sweep.push_back({n, 2});
    for (int n = 20000; n < 20040; n++)
        sweep.push_back({n, n / 10});
    for (auto [n, m] : sweep)
        EXPECT_TRUE(exact_output(std::to_string(n) + " " + std::to_string(m), n, m))
            << "n=" << n << " m=" << m;
}

// Only the system's reasons in messages follow the locale; no byte of the
// output may.
class ExactOutputInLocale : public ::testing::TestWithParam<const char*> {};

TEST_P(ExactOutputInLocale, IsTheSame)
{
    EXPECT_TRUE(
        exact_output("250 1000", 250, 1000, Options{.env = {std::string("LC_ALL=") + GetParam()}}));
}

INSTANTIATE_TEST_SUITE_P(Locales, ExactOutputInLocale,
                         ::testing::Values("hu_HU.UTF-8", "de_DE.UTF-8", "hu_HU", "xx_YY.UTF-8"),
                         [](const auto& row) {
                             std::string name = row.param;
                             std::erase_if(name, [](char c) { return !std::isalnum(c); });
                             return name;
                         });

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
    std::time_t before = earliest_second();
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
            for (std::time_t second = before; second <= latest_second(); second++) {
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

// The seed is the second just after m was read. A person who takes a while
// to type m gets that later second's lists, not those of the second in which
// the program started.
class SeedOfALateAnswer : public ::testing::TestWithParam<bool> {};

// Which second, from `first` to `last`, gives what `matches` accepts.
::testing::AssertionResult seeded_late(std::time_t started, std::time_t first, std::time_t last,
                                       const std::function<bool(const Lists&)>& matches)
{
    for (std::time_t second = first; second <= last; second++)
        if (matches(expected_lists(4, 3, static_cast<unsigned>(second))))
            return ::testing::AssertionSuccess();
    if (matches(expected_lists(4, 3, static_cast<unsigned>(started))))
        return ::testing::AssertionFailure() << "seeded with the second in which the run started";
    return ::testing::AssertionFailure() << "the lists are no second's from the answer to the end";
}

void wait_until(std::time_t second)
{
    while (std::time(nullptr) < second)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST_P(SeedOfALateAnswer, IsTheSecondInWhichMWasRead)
{
    bool at_terminal = GetParam();
    std::time_t started = std::time(nullptr);
    if (at_terminal) {
        Screen terminal;
        terminal.wait_for("n= ?");
        terminal.type_line("4");
        terminal.wait_for("m= ?");
        wait_until(started + 2);
        std::time_t answered = earliest_second();
        terminal.type_line("3");
        terminal.wait_for("a legnagyobb elem");
        std::vector<std::string> lines = terminal.lines();
        std::time_t ended = latest_second();
        EXPECT_TRUE(seeded_late(started, answered, ended, [&](const Lists& lists) {
            return lines.size() >= 5 && lines[2] == lists.x_line && lines[3] == lists.y_line &&
                   lines[4] == lists.result;
        }));
        terminal.press_a_key_if_asked();
        EXPECT_EQ(terminal.wait_for_exit(), 0);
    } else {
        Child child;
        child.read_until("n= ? ");
        child.type("4\n");
        child.read_until("m= ? ");
        wait_until(started + 2);
        std::time_t answered = earliest_second();
        child.type("3\n");
        Outcome outcome = child.finish();
        std::time_t ended = latest_second();
        EXPECT_EQ(outcome.status, 0);
        std::string end = target().line_end;
        EXPECT_TRUE(seeded_late(started, answered, ended, [&](const Lists& lists) {
            return outcome.out ==
                   "n= ? m= ? " + lists.x_line + end + lists.y_line + end + lists.result;
        }));
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SeedOfALateAnswer, ::testing::Values(false, true),
                         [](const auto& row) {
                             return row.param ? "AtATerminal" : "ThroughAPipe";
                         });

}  // namespace
