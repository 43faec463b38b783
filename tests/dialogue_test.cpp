// The console dialogue: prompts before each read, the layout at a terminal,
// output into pipes.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "screen.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(Dialogue, EachPromptShowsBeforeItsNumberIsRead)
{
    Outcome outcome;
    std::string before_n, before_m;
    unsigned seed = in_one_second([&] {
        Child child;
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
    unsigned seed = in_one_second([&] {
        Child child(Options{.terminal = true});
        child.read_until("n= ? ");
        child.type("4\n");
        child.read_until("m= ? ");
        child.type("3\n");
        outcome = child.finish();
    });
    Lists lists = expected_lists(4, 3, seed);
    EXPECT_EQ(outcome.status, 0);
    // The terminal echoes the typing and turns each line end into \r\n.
    EXPECT_EQ(outcome.out, "n= ? 4\r\nm= ? 3\r\n" + lists.x_line + "\r\n" + lists.y_line +
                               "\r\n" + lists.result);
}

// What a person reads on the screen of a terminal emulator.
TEST(Dialogue, TheScreenShowsTheSampleSession)
{
    std::vector<std::string> screen;
    int status = -1;
    unsigned seed = in_one_second([&] {
        Screen terminal;
        terminal.wait_for("n= ?");
        terminal.type_line("4");
        terminal.wait_for("m= ?");
        terminal.type_line("3");
        status = terminal.wait_for_exit();
        screen = terminal.lines();
    });
    Lists lists = expected_lists(4, 3, seed);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(screen, (std::vector<std::string>{"n= ? 4", "m= ? 3", lists.x_line, lists.y_line,
                                                lists.result}));
}

TEST(Dialogue, TheScreenShowsARejectedInputsMessageWithItsAccents)
{
    Screen terminal;
    terminal.wait_for("n= ?");
    terminal.type_line("4");
    terminal.wait_for("m= ?");
    terminal.type_line("abc");
    int status = terminal.wait_for_exit();
    EXPECT_EQ(status, 1);
    EXPECT_EQ(terminal.lines(),
              (std::vector<std::string>{
                  "n= ? 4", "m= ? abc",
                  "legnagyobb: az m értéke nem egész szám; 1 és 2147483647 közötti egész szám kell"}));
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

TEST(Dialogue, AClosedPipeEndsTheRunBySigpipe)
{
    SKIP_ON_WINDOWS("there is no SIGPIPE; AClosedPipeIsAnOutputFailure checks what happens");
    Child child;
    child.close_output();
    child.type("1000000 1000000");
    Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
}

TEST(Dialogue, AClosedPipeIsAnOutputFailure)
{
    if (!target().windows)
        GTEST_SKIP() << "Linux: the run ends by SIGPIPE, as AClosedPipeEndsTheRunBySigpipe checks";
    Child child;
    child.close_output();
    child.type("1000000 1000000");
    Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 1);
    expect_one_message_line(outcome, "a kimenet írása nem sikerült");
}

}  // namespace
