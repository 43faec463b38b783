// Checks shared by the test files.
#pragma once

#include "child.hpp"

#include <functional>
#include <string>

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
