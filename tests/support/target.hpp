// Which build of the program the tests drive: the native one, or another
// that the build names (tests/CMakeLists.txt), chosen by the environment's
// LEGNAGYOBB_TARGET: a Windows build under Wine, or a Linux build for
// another processor under qemu-user.
#pragma once

#include <string>
#include <vector>

struct Target {
    std::string name{};                  // "native", "windows", "aarch64", ...
    std::vector<std::string> command{};  // the argument vector that starts it
    std::vector<std::string> env{};      // added to the child's environment
    // Settings that preload the fixed clock (tests/support/fixed_clock.c) into the
    // program; empty where no preload reaches it: Wine's C runtime is
    // Windows code, which a Linux library cannot stand in for.
    std::vector<std::string> preload{};
    bool windows = false;   // Microsoft's C runtime, under Wine
    bool emulated = false;  // under qemu-user, whose own limits apply
    bool addresses_32_bit = false;
    bool big_endian = false;
    std::string line_end = "\n";  // "\r\n" from Windows text mode
    std::string console_keys{};   // Windows: the helper that presses keys on a console
};

const Target& target();

// The path as a Windows program under Wine takes it: Wine's drive Z: is /.
std::string windows_path(const std::string& path);

// Ends the test with the reason as a skip when `condition` holds for the
// target, naming the target.
#define SKIP_ON(condition, reason)                                                                 \
    do {                                                                                           \
        if (condition)                                                                             \
            GTEST_SKIP() << target().name << ": " << (reason);                                     \
    } while (0)
#define SKIP_ON_WINDOWS(reason) SKIP_ON(target().windows, reason)
