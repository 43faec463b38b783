// How messages reach standard error: each a whole line, even when many
// runs share one standard error, and at a terminal on a line of its own.

#include "child.hpp"
#include "screen.hpp"
#include "expect.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Bad inputs that are rejected as soon as they are read, with no end of
// input needed, and their messages.
struct Bad {
    std::string input;
    std::string message;
};

const std::string n_not_whole = "az n értéke nem egész szám: „abc”" + type_digits_only;
// For m on the line of n, what n became.
std::string m_not_whole(const std::string& quoted, const std::string& n)
{
    return "az m értéke nem egész szám: „" + quoted + "”, ez az n sorában maradt\naz n értéke " +
           n + " lett" + type_digits_only;
}

const std::vector<Bad> bad_inputs = {
    {"abc", n_not_whole},
    {"0\n", "az n értéke kisebb, mint 1" + type_a_whole_number},
    {"5 abc", m_not_whole("abc", "5")},
    {"5 99999999999\n", "az m értéke nagyobb, mint " + largest_size + type_a_whole_number},
};

// `text` is made of exactly the lines "legnagyobb: " + each of `messages`,
// in any order, each ended by the platform's line end; with `may_lose` above
// 0, up to that many of the messages may be missing, but every line that is
// there must still be one whole message.
::testing::AssertionResult whole_lines(const std::string& text, std::vector<std::string> messages,
                                       size_t may_lose = 0)
{
    std::vector<std::string> lines;
    const std::string& end = target().line_end;
    for (size_t start = 0; start < text.size();) {
        size_t at = text.find(end, start);
        if (at == std::string::npos)
            return ::testing::AssertionFailure()
                   << "standard error ends without a line end: " << text.substr(start);
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    // A line that does not begin with the program's name goes on the message
    // of the line before it.
    std::vector<std::string> said;
    for (const std::string& line : lines)
        if (said.empty() || line.starts_with("legnagyobb: "))
            said.push_back(line);
        else
            said.back() += "\n" + line;
    lines = said;
    for (std::string& message : messages)
        message.insert(0, "legnagyobb: ");
    std::ranges::sort(lines);
    std::ranges::sort(messages);
    if (lines == messages)
        return ::testing::AssertionSuccess();
    bool only_whole = std::ranges::all_of(
        lines, [&](const std::string& line) { return std::ranges::binary_search(messages, line); });
    if (may_lose > 0 && only_whole && lines.size() <= messages.size() &&
        lines.size() + may_lose >= messages.size())
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << lines.size() << " messages where " << messages.size() << " were expected";
    for (const std::string& line : lines)
        if (!std::ranges::binary_search(messages, line))
            failure << "\n  not a whole message: " << line;
    return failure;
}

struct SharedError {
    const char* name;
    bool file;  // a file opened for appending, else a pipe
};

void PrintTo(const SharedError& shared, std::ostream* os)
{
    *os << shared.name;
}

class SharedStandardError : public ::testing::TestWithParam<SharedError> {};

// As in a class's script or a make -j: the runs are started first and each
// waits for its input, then all get their bad input at once, so that their
// messages are written at nearly the same moment.
TEST_P(SharedStandardError, HoldsEachRunsMessageAsAWholeLine)
{
    const int runs = 200;
    std::string path;
    int reader = -1, writer = -1;
    if (GetParam().file) {
        path = temporary_file();
        reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        writer = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    } else if (int ends[2]; pipe2(ends, O_CLOEXEC) == 0) {
        reader = ends[0];
        writer = ends[1];
    }
    ASSERT_TRUE(reader >= 0 && writer >= 0) << std::strerror(errno);
    std::vector<std::unique_ptr<Child>> children;
    std::vector<std::string> messages;
    for (int i = 0; i < runs; i++) {
        children.push_back(std::make_unique<Child>(Options{.stderr_fd = writer}));
        children.back()->read_until("n= ? ");
    }
    close(writer);
    for (int i = 0; i < runs; i++) {
        const Bad& bad = bad_inputs[static_cast<size_t>(i) % bad_inputs.size()];
        children[static_cast<size_t>(i)]->type(bad.input);
        messages.push_back(bad.message);
    }
    int failed_runs = 0;
    for (auto& child : children)
        failed_runs += child->finish().status == 1;
    children.clear();
    std::string text;
    char chunk[65536];
    for (ssize_t got; (got = read(reader, chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<size_t>(got));
    close(reader);
    if (!path.empty())
        std::filesystem::remove(path);
    EXPECT_EQ(failed_runs, runs) << "runs that ended with status 1";
    // Seen under Wine with 200 runs at once: now and then one run that ended
    // with status 1 and whose message never reached the pipe, for a reason
    // not found in the program. A merged line is still never whole, so the
    // rows still fail on two writes per message.
    EXPECT_TRUE(whole_lines(text, messages, target().windows ? runs / 50 : 0));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharedStandardError,
                         ::testing::Values(SharedError{"Pipe", false},
                                           SharedError{"FileOpenedForAppending", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// At a terminal, a message that follows a prompt starts on a line of its
// own, whether the cursor still stands on the prompt's line or after what
// was typed there; where the typing has ended the line, no empty line comes
// between. Ctrl-D hands over the line typed so far, or on an empty line
// ends the input.
struct Step {
    std::string wait_for;  // the screen shows this first
    std::string keys;      // typed and ended by Enter if it ends in "\n", else a key
};

struct AtTheScreen {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> screen;  // the lines that the screen shows at the end
    const char* not_on_windows;       // why a Windows console cannot be given it, if so
};

void PrintTo(const AtTheScreen& row, std::ostream* os)
{
    *os << row.name;
}

class MessageAtTheScreen : public ::testing::TestWithParam<AtTheScreen> {};

// Takes the steps at the screen; a step with nothing to wait for types at once.
void take(Screen& terminal, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        if (!step.wait_for.empty())
            terminal.wait_for(step.wait_for);
        if (step.keys.ends_with("\n"))
            terminal.type_line(step.keys.substr(0, step.keys.size() - 1));
        else
            terminal.press(step.keys);
    }
}

// The screen's lines without the blanks that end them: a prompt's own blank
// stays on a terminal's line, and Wine's console moves past it instead.
std::vector<std::string> trimmed(std::vector<std::string> lines)
{
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

// The lines that a screen shows of `shown`, where a message of two lines
// stands as one entry with "\n" between them.
std::vector<std::string> screen_lines(const std::vector<std::string>& shown)
{
    std::vector<std::string> lines;
    for (const std::string& entry : shown)
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = entry.find('\n', start);
            lines.push_back(entry.substr(start, end - start));
        }
    return lines;
}

TEST_P(MessageAtTheScreen, StartsOnALineOfItsOwn)
{
    const AtTheScreen& row = GetParam();
    SKIP_ON(target().windows && row.not_on_windows != nullptr, row.not_on_windows);
    Screen terminal;
    take(terminal, row.steps);
    std::vector<std::string> expected = screen_lines(row.screen);
    int status = -1;
    std::vector<std::string> screen = terminal.lines_at_exit(expected.back(), status);
    if (target().windows)  // the console is the program's own: it waits for a key
        expected.insert(expected.end(), {"", pause_line});
    EXPECT_EQ(status, 1);
    EXPECT_EQ(screen, expected);
}

const std::string n_missing =
    "legnagyobb: az n értéke hiányzik, véget ért a bemenet" + type_a_whole_number;
const std::string m_missing =
    "legnagyobb: az m értéke hiányzik, véget ért a bemenet" + type_a_whole_number;

const char* const ctrl_d =
    "a Windows console ends its input by Ctrl-Z and Enter, whose echo ends the line";

INSTANTIATE_TEST_SUITE_P(
    Sessions, MessageAtTheScreen,
    ::testing::Values(
        AtTheScreen{"CtrlDAtTheFirstPrompt", {{"n= ?", "C-d"}}, {"n= ?", n_missing}, ctrl_d},
        AtTheScreen{"CtrlDAtTheSecondPrompt",
                    {{"n= ?", "4\n"}, {"m= ?", "C-d"}},
                    {"n= ? 4", "m= ?", m_missing},
                    ctrl_d},
        AtTheScreen{"CtrlDOnAnEmptyLineAfterTheSecondPrompt",
                    {{"n= ?", "4\n"}, {"m= ?", "\n"}, {"m= ?", "C-d"}},
                    {"n= ? 4", "m= ?", m_missing},
                    ctrl_d},
        AtTheScreen{
            "DigitsHandedOverByCtrlD",
            {{"n= ?", "4\n"}, {"m= ?", "0"}, {"m= ? 0", "C-d"}, {"m= ? 0", "C-d"}},
            {"n= ? 4", "m= ? 0", "legnagyobb: az m értéke kisebb, mint 1" + type_a_whole_number},
            ctrl_d},
        AtTheScreen{"RejectedNEndedByEnter",
                    {{"n= ?", "abc\n"}},
                    {"n= ? abc", "legnagyobb: " + n_not_whole},
                    nullptr},
        // The line of n was shown before m's prompt: the cursor stands after it.
        AtTheScreen{"RejectedMOnTheLineOfN",
                    {{"n= ?", "4 abc\n"}},
                    {"n= ? 4 abc", "m= ?", "legnagyobb: " + m_not_whole("abc", "4")},
                    nullptr},
        AtTheScreen{"CommaBetweenTheSizes",
                    {{"n= ?", "4,3\n"}},
                    {"n= ? 4,3", "m= ?", "legnagyobb: " + m_not_whole(",3", "4")},
                    nullptr},
        AtTheScreen{
            "AccentedWord",
            {{"n= ?", "négy\n"}},
            {"n= ? négy", "legnagyobb: az n értéke nem egész szám: „négy”" + type_digits_only},
            nullptr},
        // The terminal echoes the typed escape as ^[, and the message shows
        // it as an escape: the screen is not cleared.
        AtTheScreen{
            "TypedEscapeSequence",
            {{"n= ?", "\x1b[2J\n"}},
            {"n= ? ^[[2J", "legnagyobb: az n értéke nem egész szám: „\\x1b[2J”" + type_digits_only},
            "a Windows console takes Escape as its own key, which clears the typed line"},
        // Ctrl-D hands over the line so far: the quote is what it held.
        AtTheScreen{"LineHandedOverByCtrlD",
                    {{"n= ?", "4 ab"}, {"n= ? 4 ab", "C-d"}},
                    {"n= ? 4 abm= ?", "legnagyobb: " + m_not_whole("ab", "4")},
                    ctrl_d}),
    [](const auto& row) { return std::string(row.param.name); });

// Input from a pipe is not echoed: the cursor stands after the prompt.
TEST(MessageAtTheScreen, AfterInputFromAPipeStartsOnALineOfItsOwn)
{
    std::string line = "printf abc | ";
    for (const std::string& word : target().command)
        line += "'" + word + "' ";
    Screen terminal({"/bin/sh", "-c", line});
    terminal.wait_for(n_not_whole);
    EXPECT_EQ(terminal.wait_for_exit(), 1);
    EXPECT_EQ(trimmed(terminal.lines()),
              (std::vector<std::string>{"n= ?", "legnagyobb: " + n_not_whole}));
}

// Standard output into a file or a pipe, the typing and the message at the
// terminal: no prompt reaches the screen, only the echo moves its cursor,
// and a message starts on a line of its own where the typing left the
// cursor within one, with no empty line above it where it did not.
struct BesideTheOutput {
    const char* name;
    const char* output;  // where the shell sends standard output
    std::vector<Step> steps;
    std::vector<std::string> screen;  // the lines that the screen shows at the end
};

void PrintTo(const BesideTheOutput& row, std::ostream* os)
{
    *os << row.name;
}

class MessageBesideTheOutput : public ::testing::TestWithParam<BesideTheOutput> {};

TEST_P(MessageBesideTheOutput, StartsOnALineOfItsOwn)
{
    const BesideTheOutput& row = GetParam();
    // With no prompt on the screen there is no sign that Wine's console is
    // ready for keys: in CI runs, one or two rows in five runs had their
    // typing echoed raw ("abc^J") and never read. MessageAtTheScreen shows
    // the console's line start after a message there.
    SKIP_ON_WINDOWS(
        "Wine's console, with the output elsewhere, gives no sign of being ready for keys");
    std::string path = temporary_file();
    // pipefail: the run's own status, not cat's.
    std::string line = "set -o pipefail; ";
    for (const std::string& word : target().command)
        line += "'" + word + "' ";
    line += std::string(row.output) == "file" ? ">'" + path + "'" : "| cat >'" + path + "'";
    Screen terminal({"/bin/bash", "-c", line});
    // The first prompt reaches the output, not the screen: the program is
    // ready when the output holds it.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (std::string output;
         !output.starts_with("n= ? ") && std::chrono::steady_clock::now() < give_up;
         std::this_thread::sleep_for(std::chrono::milliseconds(20))) {
        std::ifstream file(path, std::ios::binary);
        output.assign(std::istreambuf_iterator<char>(file), {});
    }
    take(terminal, row.steps);
    std::vector<std::string> expected = screen_lines(row.screen);
    terminal.wait_for(expected.back());
    EXPECT_EQ(terminal.wait_for_exit(), 1);
    std::filesystem::remove(path);
    EXPECT_EQ(trimmed(terminal.lines()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, MessageBesideTheOutput,
    ::testing::Values(
        BesideTheOutput{"FileAfterALineEndedByEnter",
                        "file",
                        {{"", "abc\n"}},
                        {"abc", "legnagyobb: " + n_not_whole}},
        BesideTheOutput{"FileAfterSizesOnOneLine",
                        "file",
                        {{"", "4 abc\n"}},
                        {"4 abc", "legnagyobb: " + m_not_whole("abc", "4")}},
        BesideTheOutput{"FileAfterDigitsHandedOverByCtrlD",
                        "file",
                        {{"", "4\n"}, {"4", "0"}, {"0", "C-d"}, {"0", "C-d"}},
                        {"4", "0", "legnagyobb: az m értéke kisebb, mint 1" + type_a_whole_number}},
        BesideTheOutput{"FileAfterCtrlDOnAnEmptyLine", "file", {{"", "C-d"}}, {n_missing}},
        BesideTheOutput{"PipeAfterALineEndedByEnter",
                        "pipe",
                        {{"", "abc\n"}},
                        {"abc", "legnagyobb: " + n_not_whole}},
        BesideTheOutput{"PipeAfterSpacesHandedOverByCtrlD",
                        "pipe",
                        {{"", "4\n"}, {"4", "Space"}, {"4", "C-d"}, {"4", "C-d"}},
                        {"4", "", m_missing}}),
    [](const auto& row) { return std::string(row.param.name); });

// Into a pipe the message stays as it is, and standard output's bytes
// never change, even when standard input and output are a terminal.
TEST(MessageAtATerminal, IntoAPipeHasNoLineEndBeforeIt)
{
    SKIP_ON_WINDOWS("Wine's console draws with escape sequences; the screen tests read it");
    Child child(Options{.terminal = true, .stderr_to_pipe = true});
    child.read_until("n= ? ");
    child.type("\x04");
    Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "n= ? ");
    EXPECT_TRUE(message_is(outcome, n_missing.substr(std::string("legnagyobb: ").size())));
}

// Every message that the program's own texts make, whole, in a Hungarian
// and in a C locale: each line fits 80 columns, the quotes here being at
// most 10 characters, and the texts are the same in both.
struct Said {
    const char* name;
    std::string input;
    std::string message;  // after "legnagyobb: "
};

void PrintTo(const Said& row, std::ostream* os)
{
    *os << row.name;
}

class MessageText
    : public ::testing::TestWithParam<std::tuple<Said, std::pair<const char*, const char*>>> {};

TEST_P(MessageText, FitsTheScreenInEveryLocale)
{
    const auto& [row, locale] = GetParam();
    Outcome outcome = run(row.input, {.env = {locale.second}});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome, row.message));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, MessageText,
    ::testing::Combine(
        ::testing::Values(
            Said{"NMissing", "", n_missing.substr(std::string("legnagyobb: ").size())},
            Said{"MMissing", "4\n", m_missing.substr(std::string("legnagyobb: ").size())},
            Said{"NotANumber", "abc\n", n_not_whole},
            Said{"TenCharacters",
                 "abcdefghij\n",
                 "az n értéke nem egész szám: „abcdefghij”" + type_digits_only},
            Said{"MOnALineOfItsOwn",
                 "4\nabc\n",
                 "az m értéke nem egész szám: „abc”" + type_digits_only},
            Said{"DecimalComma", "3,5\n", m_not_whole(",5", "3")},
            Said{"TenCharactersAfterTheLargestN",
                 "2147483647,123456789\n",
                 m_not_whole(",123456789", largest_size)},
            Said{"BelowOne", "0\n", "az n értéke kisebb, mint 1" + type_a_whole_number},
            Said{"AboveTheLargest",
                 "4 2147483648\n",
                 "az m értéke nagyobb, mint " + largest_size + type_a_whole_number},
            Said{"Utf16",
                 std::string("\xFF\xFE"
                             "4\0",
                             4),
                 "az n értéke nem olvasható be: a bemenet UTF-16 kódolású" + save_as_utf8}),
        ::testing::Values(std::pair{"Hungarian", "LANG=hu_HU.UTF-8"}, std::pair{"C", "LANG=C"})),
    [](const auto& row) {
        return std::string(std::get<0>(row.param).name) + "_" + std::get<1>(row.param).first;
    });

}  // namespace
