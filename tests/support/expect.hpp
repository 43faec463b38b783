// Checks shared by the test files. Each returns an AssertionResult, so that
// a failure is reported at the test's own line: EXPECT_TRUE(check(...)).
#pragma once

#include "child.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Where `actual` first departs from `expected`, with the text around it;
// empty when they are the same. `offset` is where both begin in the whole
// output, for outputs compared a chunk at a time.
std::string first_difference(std::string_view actual, std::string_view expected, size_t offset = 0);

// The outputs are the same; outputs too long to print are shown where they
// first differ.
::testing::AssertionResult same_output(const std::string& actual, const std::string& expected);

// The clock's second now, as a program's clock may show it if it runs up to
// 50 ms behind or ahead of this one: the earliest and the latest. Wine's
// clock has been seen a few milliseconds ahead of Linux's.
std::time_t earliest_second();
std::time_t latest_second();

// Runs `attempt` until it starts and ends within one clock second, with
// that margin, so that the program's seed is known; returns that second.
unsigned in_one_second(const std::function<void()>& attempt);

// The second at which the tests fix the program's clock by default:
// 2025-12-20 00:00:00 UTC.
inline constexpr unsigned a_fixed_second = 1'766'188'800;

// Whether a preloaded clock and generator reach the target (Options::second).
bool clock_can_be_fixed();

// Runs `attempt` so that the program's seed is known, and returns it. Where
// the clock can be fixed, `attempt` runs once, told `second` to fix the
// program's clock at (Options::second); elsewhere it is told nothing and
// runs with the real clock, as often as in_one_second needs.
unsigned in_a_known_second(const std::function<void(std::optional<unsigned> fixed)>& attempt,
                           unsigned second = a_fixed_second);

// Runs the program on `input`, which asks for sizes n and m: it ends with
// status 0, nothing on standard error, and the generator's output for the
// second of the run. The clock is fixed where it can be, at the second that
// `options` names or else at a_fixed_second; draws that `options` fixes
// are the generator's.
::testing::AssertionResult exact_output(const std::string& input, int n, int m,
                                        const Options& options = {});

// As exact_output, for an output too long to hold: the run types "n m" and
// its output is compared with the generator's as it streams, a chunk at a
// time. The clock must be one that can be fixed. `longest_position` is set
// to the digits of the longest position that the Y list holds.
::testing::AssertionResult exact_streamed_output(int n, int m, const Options& options,
                                                 int& longest_position);

// A new empty file's path in the temporary folder; the caller removes it.
std::string temporary_file();

// How the messages about a size end: what to type instead, on a line of its
// own where one line of 80 columns could not hold both ("\n" parts the
// lines). The largest size is grouped by no-break spaces, as Hungarian
// writes it.
inline const std::string largest_size = "2\u00a0147\u00a0483\u00a0647";
inline const std::string type_a_whole_number =
    "\nírjon be egy egész számot 1-től " + largest_size + "-ig";
inline const std::string type_digits_only = "; csak számjegyeket írjon be";
inline const std::string save_as_utf8 =
    "\nmentse a fájlt UTF-8 kódolással (Jegyzettömb: Mentés másként, Kódolás: UTF-8)";

// Standard error holds exactly "legnagyobb: " + `message`, each of its lines
// ended by the platform's line end; and where what the message quotes is at
// most 10 characters, or it quotes nothing, every line of it fits a screen
// of 80 columns.
::testing::AssertionResult message_is(const Outcome& outcome, const std::string& message);
