/*
 * Checks a run's output against text computed from the clock second it ran in: the second that
 * in_one_second returns seeds the expected output, and a mismatch is reported as a short excerpt
 * from first_difference.
 */
#include "expect.hpp"

#include "oracle.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

std::string first_difference(std::string_view actual, std::string_view expected, size_t offset)
{
    if (actual == expected)
        return "";
    // The mismatch stops at the end of the shorter text, so a text that is a prefix of the other
    // differs at its own length.
    size_t at = static_cast<size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
        actual.begin());
    // Keeps up to 40 bytes of context: a difference at 100 shows bytes 60 to 139. It never exceeds
    // either length, so substr cannot throw.
    size_t from = at < 40 ? 0 : at - 40;
    std::string text = "first difference at byte ";
    text += std::to_string(offset + at);
    text += "\n  actual:   ...";
    text += actual.substr(from, 80);
    text += "\n  expected: ...";
    text += expected.substr(from, 80);
    return text;
}

void expect_same_output(const std::string& actual, const std::string& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    EXPECT_EQ(first_difference(actual, expected), "");
}

unsigned in_one_second(const std::function<void()>& attempt)
{
    // The attempt may run up to ten times, so it must be repeatable and overwrite its earlier
    // results.
    for (int tries = 0; tries < 10; tries++) {
        std::time_t before = std::time(nullptr);
        attempt();
        if (std::time(nullptr) == before)
            return static_cast<unsigned>(before);
    }
    throw std::runtime_error("no run fitted within one second");
}

void expect_exact_output(const std::string& input, int n, int m)
{
    Outcome outcome;
    unsigned seed = in_one_second([&] { outcome = run(input); });
    // A fatal failure leaves only this function; the calling test goes on.
    ASSERT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    expect_same_output(outcome.out, expected_piped_output(n, m, seed));
}

void expect_one_message_line(const Outcome& outcome, const std::string& part)
{
    EXPECT_TRUE(outcome.err.starts_with("legnagyobb: ")) << outcome.err;
    EXPECT_NE(outcome.err.find(part), std::string::npos) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_TRUE(outcome.err.ends_with(target().line_end)) << outcome.err;
}
