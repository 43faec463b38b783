// The pause of a Windows program whose console is its own, as after a
// double-click: a modifier or a lock key pressed alone leaves it waiting,
// so that Alt+Tab to another window does not close the result; any other
// key ends it. A terminal cannot send a modifier alone, so console_keys
// (console_keys.cpp) writes each key into the console's input as the
// keyboard would. Only a Windows program pauses, so each suite's name here
// begins with Windows, which only the Windows tests run (CMakeLists.txt).

#include "child.hpp"
#include "expect.hpp"
#include "screen.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct KeyRow {
    const char* key;  // as console_keys names it
    bool ends_the_pause;
    // "release": the key's release alone, as of a key pressed before the
    // pause began, such as the Enter after m
    const char* action = "press";
};

void PrintTo(const KeyRow& row, std::ostream* os)
{
    *os << row.key;
}

// Presses `key` on the console of the Windows process `pid`.
::testing::AssertionResult pressed(const std::string& pid, const std::string& key,
                                   const std::string& action = "press")
{
    Outcome outcome = run(
        "",
        Options{.command = {target().command.front(), target().console_keys, action, pid, key}});
    if (outcome.status == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "console_keys " << action << " " << key << ": status "
                                         << outcome.status << ", " << outcome.err;
}

::testing::AssertionResult shows(const std::vector<std::string>& screen, const std::string& line)
{
    for (const std::string& shown : screen)
        if (shown == line)
            return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << "the screen does not show \"" << line << "\"; it shows:";
    for (const std::string& shown : screen)
        failure << "\n  " << shown;
    return failure;
}

// Keys typed before the pause begins, such as a second Enter after m, are no
// answer to it: the program still waits for a key of its own.
TEST(WindowsPause, KeysTypedBeforeItDoNotEndIt)
{
    SKIP_ON(!target().windows, "only a Windows program pauses at its exit");
    Screen terminal;
    terminal.wait_for("n= ?");
    terminal.type_line("4");
    terminal.wait_for("m= ?");
    terminal.type_keys({"3", "Enter", "Enter", "Space"});
    std::vector<std::string> screen = terminal.wait_for(pause_line);
    EXPECT_NE(std::find(screen.begin(), screen.end(), pause_line), screen.end());
    std::this_thread::sleep_for(time_to_end);
    EXPECT_FALSE(terminal.ended()) << "a key typed before the pause ended it";
    terminal.press_a_key();
    EXPECT_EQ(terminal.wait_for_exit(), 0);
}

class WindowsPauseKey : public ::testing::TestWithParam<KeyRow> {};

TEST_P(WindowsPauseKey, EndsThePauseOnlyIfItIsMoreThanAModifierOrALock)
{
    SKIP_ON(!target().windows, "only a Windows program pauses at its exit");
    const KeyRow& row = GetParam();
    // console_keys starts the program, tells its process id and leaves the
    // console to it.
    std::string pid_file = temporary_file();
    Screen terminal({target().command.front(),
                     target().console_keys,
                     "run",
                     windows_path(pid_file),
                     windows_path(target().command.back())});
    terminal.wait_for("n= ?");
    terminal.type_line("4");
    terminal.wait_for("m= ?");
    terminal.type_line("3");
    ASSERT_TRUE(shows(terminal.wait_for(pause_line), pause_line));
    std::string pid;
    std::getline(std::ifstream(pid_file), pid);
    std::filesystem::remove(pid_file);
    ASSERT_FALSE(pid.empty()) << "console_keys did not tell the program's process id";

    ASSERT_TRUE(pressed(pid, row.key, row.action));
    if (!row.ends_the_pause) {
        std::this_thread::sleep_for(time_to_end);
        EXPECT_FALSE(terminal.ended()) << row.key << " alone ended the pause";
        ASSERT_TRUE(pressed(pid, "a"));
    }
    EXPECT_EQ(terminal.wait_for_exit(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowsPauseKey,
    ::testing::Values(KeyRow{"shift", false}, KeyRow{"ctrl", false}, KeyRow{"alt", false},
                      KeyRow{"left-windows", false}, KeyRow{"right-windows", false},
                      KeyRow{"caps-lock", false}, KeyRow{"num-lock", false},
                      KeyRow{"scroll-lock", false}, KeyRow{"a", true}, KeyRow{"space", true},
                      KeyRow{"enter", true}, KeyRow{"escape", true}, KeyRow{"f1", true},
                      KeyRow{"a", false, "release"}),
    [](const auto& row) {
        std::string name = std::string(row.param.action) == "release" ? "released_" : "";
        name += row.param.key;
        std::erase(name, '-');
        return name;
    });

}  // namespace
