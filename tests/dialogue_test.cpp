// The console dialogue: prompts before each read, the layout at a terminal,
// output into pipes.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "screen.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Dialogue, EachPromptShowsBeforeItsNumberIsRead)
{
    Outcome outcome;
    std::string before_n, before_m;
    unsigned seed = in_a_known_second([&](std::optional<unsigned> fixed) {
        Child child(Options{.second = fixed});
        before_n = child.read_until("n= ? ");
        child.type("4\n");
        before_m = child.read_until("m= ? ");
        child.type("3\n");
        outcome = child.finish();
    });
    EXPECT_EQ(before_n, "n= ? ");
    EXPECT_EQ(before_m, "n= ? m= ? ");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, expected_piped_output(4, 3, seed));
}

// The bytes that reach a pseudo-terminal, echo included.
TEST(Dialogue, ATerminalShowsTheSampleSessionLayout)
{
    SKIP_ON_WINDOWS("Wine's console draws with escape sequences; the screen tests read it");
    Outcome outcome;
    unsigned seed = in_a_known_second([&](std::optional<unsigned> fixed) {
        Child child(Options{.terminal = true, .second = fixed});
        child.read_until("n= ? ");
        child.type("4\n");
        child.read_until("m= ? ");
        child.type("3\n");
        outcome = child.finish();
    });
    Lists lists = expected_lists(4, 3, seed);
    EXPECT_EQ(outcome.status, 0);
    // The terminal echoes the typing and turns each line end into \r\n.
    EXPECT_EQ(outcome.out,
              "n= ? 4\r\nm= ? 3\r\n" + lists.x_line + "\r\n" + lists.y_line + "\r\n" +
                  lists.result);
}

// A stack of 24 KiB beyond the arguments and the environment runs the sample
// session: nothing large lives on the program's stack. The program's own
// need, from its start to its deepest call, dynamic linker and C library
// included, is 5.7 KB in the release, clang and coverage builds alike, on
// every path: a run, a message, a Hungarian reason (the largest filler in
// the environment with which a run still ends under ulimit -s 8 and ASLR
// off, subtracted from 8 KiB with the rest of the stack's start). The rest
// of the stack's start, the system's vector and the program's path, takes
// some 500 bytes; the system moves the start down by up to 8 KiB at
// random; and the limit binds whole pages of 4 KiB: 18.1 KiB at most, which
// leaves 5.9 KiB for the program's need to grow. The sanitizer's runtime takes
// stack of its own, beyond the program's, so that build does not run it.
#if !defined(__SANITIZE_ADDRESS__)
TEST(Dialogue, TheSampleSessionRunsOnA24KiBStack)
{
    SKIP_ON_WINDOWS(
        "a Windows program's stack is set in the .exe, not by a limit that Wine passes on");
    SKIP_ON(target().emulated, "a stack limit would bind qemu, not the program it runs");
    // The real clock: the dynamic linker's lookups in the preloaded clock
    // would take stack of their own.
    Outcome outcome;
    unsigned seed =
        in_one_second([&] { outcome = run("4 3", Options{.stack_size = rlim_t{24} * 1024}); });
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.out, expected_piped_output(4, 3, seed));
}
#endif

// Into a pipe the program enlarges the pipe to 1 MiB, so that the lists go
// in fewer writes; the reader shares the pipe and sees the larger size,
// whatever standard input is.
struct InputKind {
    const char* name;
    bool terminal;
    bool from_a_file;
};

void PrintTo(const InputKind& kind, std::ostream* os)
{
    *os << kind.name;
}

class OutputPipe : public ::testing::TestWithParam<InputKind> {};

TEST_P(OutputPipe, IsEnlargedTo1MiBWhateverStandardInputIs)
{
    SKIP_ON_WINDOWS("a Windows pipe's size is set when it is made, by its maker");
    const InputKind& kind = GetParam();
    std::ifstream limit("/proc/sys/fs/pipe-max-size");
    long most = 0;
    if (!(limit >> most) || most < (1 << 20))
        GTEST_SKIP() << "this system lets no pipe grow to 1 MiB";
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    ASSERT_LT(fcntl(ends[0], F_GETPIPE_SZ), 1 << 20);
    Options options{.terminal = kind.terminal,
                    .stdout_path = "/dev/fd/" + std::to_string(ends[1]),
                    .second = a_fixed_second};
    if (kind.from_a_file) {
        options.stdin_path = temporary_file();
        std::ofstream(options.stdin_path) << "4 3";
    }
    Child child(options);
    child.type("4 3\n");
    Outcome outcome = child.finish();
    close(ends[1]);
    if (kind.from_a_file)
        std::filesystem::remove(options.stdin_path);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(fcntl(ends[0], F_GETPIPE_SZ), 1 << 20);
    std::string piped(1 << 12, '\0');
    piped.resize(
        static_cast<size_t>(std::max<ssize_t>(read(ends[0], piped.data(), piped.size()), 0)));
    close(ends[0]);
    EXPECT_EQ(piped, expected_piped_output(4, 3, a_fixed_second));
}

INSTANTIATE_TEST_SUITE_P(Inputs, OutputPipe,
                         ::testing::Values(InputKind{"FromAFile", false, true},
                                           InputKind{"FromAPipe", false, false},
                                           InputKind{"FromATerminal", true, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// What a person reads on the screen of a terminal emulator. Under Wine in a
// terminal the console is the program's own, as after a double-click in
// Explorer, so there the program then shows its pause line and waits for a
// key before it ends.
// The seconds that the program's seed may be: the one that its clock is
// fixed at, where it can be; else every second from just before m was typed
// to just after the screen showed the run's last line, however long that
// took on a busy machine.
struct Seconds {
    std::time_t first;
    std::time_t last;
};

// Types 4 and then `m` at the screen's prompts, and waits until it shows
// `last`; returns the seconds that the seed may be.
Seconds answer_at_the_screen(Screen& terminal, const std::string& m, const std::string& last)
{
    terminal.wait_for("n= ?");
    terminal.type_line("4");
    terminal.wait_for("m= ?");
    std::time_t before = earliest_second();
    terminal.type_line(m);
    terminal.wait_for(last);
    if (clock_can_be_fixed())
        return {a_fixed_second, a_fixed_second};
    return {before, latest_second()};
}

// The second of `seconds` whose lists `shown` holds; else the first, so
// that a failure shows that second's lists.
unsigned seed_among(const Seconds& seconds, const std::function<bool(const Lists& lists)>& shown)
{
    for (std::time_t second = seconds.first; second <= seconds.last; second++)
        if (shown(expected_lists(4, 3, static_cast<unsigned>(second))))
            return static_cast<unsigned>(second);
    return static_cast<unsigned>(seconds.first);
}

// The screen's environment settings that fix the clock, where it can be.
std::vector<std::string> screen_clock()
{
    return clock_can_be_fixed() ? fixed_clock_settings(Options{.second = a_fixed_second})
                                : std::vector<std::string>{};
}

struct Session {
    const char* name;
    const char* m;          // what the person types for m, after 4
    std::string last_line;  // empty: the result line of 4 and 3
    int status;
};

void PrintTo(const Session& session, std::ostream* os)
{
    *os << session.name;
}

class ScreenSession : public ::testing::TestWithParam<Session> {};

TEST_P(ScreenSession, ShowsTheDialogueAndEndsWithTheRunsStatus)
{
    const Session& session = GetParam();
    std::vector<std::string> screen;
    int status = -1;
    bool ended_before_a_key = false;
    // Where the clock cannot be fixed, the seed is the second in which m is
    // read: the lists are those of a second from the typing of m to the
    // last line.
    Seconds seconds{};
    {
        Screen terminal({}, screen_clock());
        seconds = answer_at_the_screen(terminal,
                                       session.m,
                                       session.last_line.empty() ? "a legnagyobb elem"
                                                                 : session.last_line);
        if (target().windows) {
            screen = terminal.wait_for(pause_line);
            std::this_thread::sleep_for(time_to_end);
            ended_before_a_key = terminal.ended();
            terminal.press_a_key();
        }
        status = terminal.wait_for_exit();
        if (!target().windows)
            screen = terminal.lines();
    }
    Lists lists =
        expected_lists(4, 3, seed_among(seconds, [&](const Lists& candidate) {
                           return std::ranges::find(screen, candidate.x_line) != screen.end();
                       }));
    std::vector<std::string> expected = {"n= ? 4", std::string("m= ? ") + session.m};
    if (session.last_line.empty()) {
        expected.push_back(lists.x_line);
        expected.push_back(lists.y_line);
        expected.push_back(lists.result);
    } else {
        expected.push_back(session.last_line);
    }
    if (target().windows) {
        expected.push_back("");
        expected.push_back(pause_line);
    }
    EXPECT_EQ(screen, expected);
    EXPECT_FALSE(ended_before_a_key) << "the program did not wait for a key";
    EXPECT_EQ(status, session.status);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ScreenSession,
                         ::testing::Values(Session{"SampleSession", "3", "", 0},
                                           Session{"RejectedM",
                                                   "abc",
                                                   "legnagyobb: az m értéke nem egész szám: „abc”" +
                                                       type_digits_only,
                                                   1}),
                         [](const auto& row) { return std::string(row.param.name); });

// Started from a shell, the console is the shell's too: nothing waits, and
// the program ends by itself.
TEST(Dialogue, StartedFromAShellTheRunEndsByItself)
{
    std::vector<std::string> command;
    if (target().windows) {
        // cmd by its Windows path, so that the console has two processes,
        // cmd and the program, as from a Windows shell; "wine cmd" would add
        // Wine's start.exe as a third.
        command = {target().command.front(),
                   "C:\\windows\\system32\\cmd.exe",
                   "/c",
                   windows_path(target().command.back())};
    } else {
        std::string line;
        for (const std::string& word : target().command)
            line += "'" + word + "' ";
        command = {"/bin/sh", "-c", line};
    }
    std::vector<std::string> screen;
    int status = -1;
    bool ended_by_itself = false;
    Seconds seconds{};
    {
        Screen terminal(command, screen_clock());
        seconds = answer_at_the_screen(terminal, "3", "a legnagyobb elem");
        std::this_thread::sleep_for(time_to_end);
        ended_by_itself = terminal.ended();
        if (!ended_by_itself)
            terminal.press_a_key();
        status = terminal.wait_for_exit();
        screen = terminal.lines();
    }
    Lists lists =
        expected_lists(4, 3, seed_among(seconds, [&](const Lists& candidate) {
                           return !screen.empty() && screen.back() == candidate.result &&
                                  std::ranges::find(screen, candidate.x_line) != screen.end();
                       }));
    EXPECT_TRUE(ended_by_itself) << "the program waited for a key";
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(screen.empty());
    EXPECT_EQ(screen.back(), lists.result);
}

// At a terminal where the console would be the program's own, standard
// input or output redirected to a file: nothing waits for a key, and the
// pause goes neither to the screen nor into the file.
class RedirectedStream : public ::testing::TestWithParam<bool> {};

TEST_P(RedirectedStream, MakesTheRunEndByItselfWithNoPause)
{
    bool input_redirected = GetParam();
    std::string file = temporary_file();
    if (input_redirected)
        std::ofstream(file) << "4 3";
    std::string line;
    for (const std::string& word : target().command)
        line += "'" + word + "' ";
    line += (input_redirected ? "<'" : ">'") + file + "'";
    Screen terminal({"/bin/sh", "-c", line}, screen_clock());
    std::string output;  // what the file holds, when output goes there
    // Waits until the file holds `text`, or `seconds` have passed.
    auto wait_for_output = [&](const std::string& text, int seconds) {
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (output.find(text) == std::string::npos &&
               std::chrono::steady_clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::ifstream read(file, std::ios::binary);
            output.assign(std::istreambuf_iterator<char>(read), {});
        }
    };
    if (input_redirected) {
        terminal.wait_for("a legnagyobb elem");
    } else {
        // Keys typed while Wine's console starts can be lost, even once the
        // first prompt is in the file: the sizes are typed again until the
        // result is there. Only then could a pause begin, so no key typed
        // here answers one.
        wait_for_output("n= ? ", 30);
        for (int tries = 0; tries < 10 && output.find("a legnagyobb elem") == std::string::npos;
             tries++) {
            terminal.type_line("4 3");
            wait_for_output("a legnagyobb elem", 3);
        }
    }
    std::this_thread::sleep_for(time_to_end);
    bool ended = terminal.ended();
    std::vector<std::string> screen = terminal.lines();
    std::filesystem::remove(file);
    EXPECT_TRUE(ended) << "the program waits for a key";
    for (const std::string& shown : screen)
        EXPECT_EQ(shown.find(pause_line), std::string::npos) << "on the screen: " << shown;
    if (!input_redirected) {
        EXPECT_TRUE(output.starts_with("n= ? m= ? X= (")) << output;
        EXPECT_EQ(output.find(pause_line), std::string::npos) << output;
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, RedirectedStream, ::testing::Values(true, false),
                         [](const auto& row) { return row.param ? "Input" : "Output"; });

// The program takes no arguments: any that it is given change nothing.
TEST(Dialogue, ArgumentsAreIgnored)
{
    Options options{.command = target().command};
    options.command.insert(options.command.end(), {"--help", "-n", "5", "x"});
    EXPECT_TRUE(exact_output("4 3", 4, 3, options));
}

TEST(Dialogue, PipedOutputBeginsWithOneLineOfBothPromptsAndTheXList)
{
    Outcome outcome = run("12 5");
    ASSERT_EQ(outcome.status, 0);
    std::string first_line = outcome.out.substr(0, outcome.out.find(target().line_end));
    ASSERT_TRUE(first_line.starts_with("n= ? m= ? X= (")) << first_line;
    EXPECT_TRUE(first_line.ends_with(",)")) << first_line;
    EXPECT_EQ(std::count(first_line.begin(), first_line.end(), ','), 12);
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 2);
    EXPECT_FALSE(outcome.out.ends_with("\n"));
}

}  // namespace
