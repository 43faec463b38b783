// Checks shared by the test files.
#pragma once

#include "child.hpp"

#include <functional>
#include <string>
#include <string_view>

// Where `actual` first departs from `expected`, with the text around it;
// empty when they are the same. `offset` is where both begin in the whole
// output, for outputs compared a chunk at a time.
std::string first_difference(std::string_view actual, std::string_view expected, size_t offset = 0);

// Compares outputs that may be too long to print whole.
void expect_same_output(const std::string& actual, const std::string& expected);

// Runs `attempt` until it starts and ends within one clock second, so that
// the program's seed is known; returns that second.
unsigned in_one_second(const std::function<void()>& attempt);

// Runs the program on `input`, which asks for sizes n and m, and compares
// its output with the generator's for the second of the run.
void expect_exact_output(const std::string& input, int n, int m);

// Standard error holds exactly one line, "legnagyobb: " and then a text
// that contains `part`, ended by the platform's line end.
void expect_one_message_line(const Outcome& outcome, const std::string& part);
