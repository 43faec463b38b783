// Which build of the program the tests drive: the native one, or the Windows
// one under Wine when the environment says LEGNAGYOBB_TARGET=windows.
#pragma once

#include <string>
#include <vector>

struct Target {
    bool windows = false;
    std::vector<std::string> command;  // the argument vector that starts it
    std::vector<std::string> env;      // added to the child's environment
    std::string line_end;              // "\n", or "\r\n" from Windows text mode
};

const Target& target();

// Ends the test with the reason as a skip when the target is Windows.
#define SKIP_ON_WINDOWS(reason)                  \
    do {                                         \
        if (target().windows)                    \
            GTEST_SKIP() << "Windows: " reason;  \
    } while (0)
