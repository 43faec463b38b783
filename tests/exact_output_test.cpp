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

// The selection over many sizes, each run seeded with a second of its own
// (where the clock can be fixed; elsewhere runs in the same second share
// their seed, but each size lists other positions). A selection that skips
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
    unsigned second = a_fixed_second;
    for (auto [n, m] : sweep)
        EXPECT_TRUE(exact_output(
            std::to_string(n) + " " + std::to_string(m), n, m, Options{.second = second++}))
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
// half a gigabyte of output, compared with the generator's as it streams.
// Its m fills the Y list with some 2 MB of positions: more than one of the
// program's output blocks, which into a pipe are as large as the pipe, up
// to 1 MiB.
TEST(ExactOutput, NineDigitPositionsAreWrittenInFull_LongestTest)
{
    SKIP_ON_WINDOWS("rand() reaches only 32767, so no position has more than five digits");
    int longest_position = 0;
    EXPECT_TRUE(exact_streamed_output(120'000'000, 200'000, {}, longest_position));
    EXPECT_EQ(longest_position, 9) << "no position of nine digits drawn";
}

// Positions and values at the edges of their texts, drawn on purpose by a
// generator fixed to give `draws` over and over: X takes the first n draws
// (each draw % 200 - 100), Y the next m (each draw % n). Each m is large
// enough to list every draw, and, where the positions are long, to fill
// more than one of the program's output blocks with them (1 MiB at most).
struct Drawn {
    const char* name;
    int n, m;
    std::vector<unsigned> draws;
};

void PrintTo(const Drawn& drawn, std::ostream* os)
{
    *os << drawn.name;
}

class EdgesOfTheTexts : public ::testing::TestWithParam<Drawn> {};

TEST_P(EdgesOfTheTexts, AreWrittenExactly)
{
    SKIP_ON_WINDOWS("no preloaded generator reaches Microsoft's C runtime under Wine");
    const Drawn& drawn = GetParam();
    int longest_position = 0;
    EXPECT_TRUE(
        exact_streamed_output(drawn.n, drawn.m, Options{.draws = drawn.draws}, longest_position));
}

// The largest draw, RAND_MAX.
constexpr unsigned largest_draw = 2147483647;

INSTANTIATE_TEST_SUITE_P(
    Draws, EdgesOfTheTexts,
    ::testing::Values(
        // Values -100, -99, -1, 0, 9, 10, 99, and positions of one to five
        // digits at each edge of the leading group and the first full one.
        Drawn{"ValuesAndShortPositions",
              100'000,
              1'000,
              {0,
               1,
               99,
               100,
               109,
               110,
               199,
               9,
               10,
               99,
               100,
               999,
               1000,
               9999,
               10'000,
               10'001,
               19'999,
               99'999,
               100'000 + 99'999,
               largest_draw}},
        // Only positions of eight digits, some 1.8 MB of them.
        Drawn{"EightDigitPositionsOverSeveralBlocks",
              100'000'000,
              200'000,
              {10'000'000, 99'999'999, 10'000'001, 10'009'999, 10'010'000, 12'345'678}},
        // Positions at the edges of the second full group, with zero groups
        // inside them, and the draws that wrap around n.
        Drawn{"NineDigitPositionsOverSeveralBlocks",
              120'000'000,
              200'000,
              {99'999'999,
               100'000'000,
               100'000'001,
               100'009'999,
               100'010'000,
               100'100'100,
               110'000'000,
               119'999'999,
               120'000'000,
               120'000'000 + 100'000'000,
               largest_draw}}),
    [](const auto& row) { return std::string(row.param.name); });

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
