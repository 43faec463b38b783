// Memory that cannot be had, input that cannot be read, output that cannot
// be written, and the language of the system's reasons.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "screen.hpp"
#include "sizes.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Sizes whose values cannot be stored, and how the message shows them.
struct Unstorable {
    Sizes sizes;
    std::string shown;  // n + m, grouped as Hungarian writes numbers
};

void PrintTo(const Unstorable& row, std::ostream* os)
{
    PrintTo(row.sizes, os);
}

class NoMemory : public ::testing::TestWithParam<Unstorable> {};

// With 32-bit addresses the two large rows cannot even be counted in bytes,
// and no limit is needed; elsewhere a limit on the address space stands in
// for a machine without the memory.
TEST_P(NoMemory, StopsWithAMessageBeforeAnyList)
{
    SKIP_ON_WINDOWS("an address-space limit has no counterpart that Wine passes on");
    SKIP_ON(target().emulated && !target().addresses_32_bit,
            "an address-space limit would bind qemu, not the program it runs");
    auto [n, m] = GetParam().sizes;
    Options options;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves far more address space than any limit allows;
    // its own cap on one allocation stands in for the limit.
    options.asan_options = "allocator_may_return_null=1:max_allocation_size_mb=1024";
#else
    if (!target().emulated)
        options.address_space = rlim_t{1} << 30;
#endif
    Outcome outcome = run(std::to_string(n) + " " + std::to_string(m), options);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer notes each refused allocation on standard error.
    std::string kept;
    for (size_t start = 0, end; start < outcome.err.size(); start = end) {
        end = std::min(outcome.err.find('\n', start), outcome.err.size() - 1) + 1;
        std::string_view line(outcome.err.data() + start, end - start);
        if (line.find("WARNING: AddressSanitizer failed to allocate") == line.npos)
            kept += line;
    }
    outcome.err = kept;
#endif
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "n= ? m= ? ");
    EXPECT_TRUE(message_is(outcome,
                           "nincs elég memória " + GetParam().shown +
                               " érték tárolásához\nválasszon kisebb méreteket"));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, NoMemory,
    ::testing::Values(Unstorable{{1000000000, 1}, "1\u00a0000\u00a0000\u00a0000 + 1"},
                      Unstorable{{1, 1000000000}, "1 + 1\u00a0000\u00a0000\u00a0000"},
                      Unstorable{{2147483647, 5}, "2\u00a0147\u00a0483\u00a0647 + 5"},
                      Unstorable{{1073741824, 5}, "1\u00a0073\u00a0741\u00a0824 + 5"}),
    [](const auto& row) {
        return sizes_name({row.param.sizes, row.index});
    });

TEST(InputFailure, AnUnreadableStandardInputGivesItsMessageAndStatus1)
{
    Outcome outcome = run("", Options{.stdin_closed = true});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "n= ? ");
    // The reason is the C runtime's own text: glibc names the closed
    // descriptor, Microsoft's runtime (under Wine) an invalid argument.
    EXPECT_TRUE(message_is(outcome,
                           target().windows ? "az n értéke nem olvasható be: Invalid argument"
                                            : "az n értéke nem olvasható be: Bad file descriptor"));
}

// A read that fails at any point of a size stops the run, blamed on that
// size: the digits before the failure are not the number that was typed.
struct ReadFailure {
    const char* name;
    std::string input;  // what the program reads before the failure
    bool of_m;          // the failure falls in m, else in n
};

void PrintTo(const ReadFailure& failure, std::ostream* os)
{
    *os << ::testing::PrintToString(failure.input);
}

::testing::AssertionResult stopped_by_read_failure(const Outcome& outcome,
                                                   const ReadFailure& failure,
                                                   const std::string& reason)
{
    if (outcome.status != 1)
        return ::testing::AssertionFailure()
               << "status " << outcome.status << ", standard error: " << outcome.err;
    return message_is(outcome,
                      std::string(failure.of_m ? "az m" : "az n") +
                          " értéke nem olvasható be: " + reason);
}

// A non-blocking standard input whose pipe runs dry fails its read with
// EAGAIN, as when a shell's job leaves the descriptor non-blocking.
class DryNonBlockingInput : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(DryNonBlockingInput, StopsTheRunBlamingTheSizeBeingRead)
{
    const ReadFailure& failure = GetParam();
    SKIP_ON_WINDOWS("Wine's read waits on a non-blocking pipe until data comes: none fails");
    Child child(Options{.input_at_start = failure.input, .stdin_nonblocking = true});
    Outcome outcome = child.finish(false);  // the pipe stays open, and empty
    EXPECT_EQ(outcome.out, failure.of_m ? "n= ? m= ? " : "n= ? ");
    EXPECT_TRUE(stopped_by_read_failure(outcome, failure, "Resource temporarily unavailable"));
}

INSTANTIATE_TEST_SUITE_P(
    Points, DryNonBlockingInput,
    ::testing::Values(
        ReadFailure{"BeforeN", "", false}, ReadFailure{"InAByteOrderMark", "\xEF\xBB", false},
        ReadFailure{"AfterAByteOrderMark", "\xEF\xBB\xBF", false},
        ReadFailure{"AfterTheSignOfN", "+", false}, ReadFailure{"InTheDigitsOfN", "12", false},
        ReadFailure{"BeforeM", "4 ", true}, ReadFailure{"AfterTheSignOfM", "4 -", true},
        ReadFailure{"InTheDigitsOfM", "4 12", true},
        ReadFailure{"InTheDigitsOfMOnItsOwnLine", "4\n12", true}),
    [](const auto& row) { return std::string(row.param.name); });

// A terminal that hangs up fails the read that waits on it with EIO, where
// SIGHUP is ignored (nohup); standard error is elsewhere, or the message
// could not be seen. The input is typed as lines, or sent without a line
// end by Ctrl-D, which in the middle of a line hands over what it holds.
class TerminalHangUp : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(TerminalHangUp, StopsTheRunBlamingTheSizeBeingRead)
{
    const ReadFailure& failure = GetParam();
    SKIP_ON_WINDOWS(
        "Wine's console host reads the terminal and hands over whole lines only, "
        "so no hang-up falls within a number; WindowsScreenHangUp tries it between lines");
    Options options{.terminal = true, .sighup_ignored = true, .stderr_to_pipe = true};
#if defined(__SANITIZE_ADDRESS__)
    // The hang-up sends the program, as its session's leader, SIGCONT as
    // well, after it has woken the read; under load that signal can come
    // while the leak check at exit stops the program by ptrace. It then
    // discards the SIGSTOP that the check waits for, and the run never ends.
    // DryNonBlockingInput checks the same exits for leaks.
    options.asan_options = "detect_leaks=0";
#endif
    Child child(options);
    child.read_until("n= ? ");
    std::uint64_t before = child.bytes_read_once_waiting();
    child.type(failure.input);
    // The hang-up must find the program waiting in a read, having taken all
    // that was typed: Ctrl-D itself is not read.
    child.bytes_read_once_waiting(before + failure.input.size() -
                                  static_cast<size_t>(std::ranges::count(failure.input, '\x04')));
    child.hang_up();
    EXPECT_TRUE(stopped_by_read_failure(child.finish(), failure, "Input/output error"));
}

INSTANTIATE_TEST_SUITE_P(Points, TerminalHangUp,
                         ::testing::Values(ReadFailure{"BeforeN", "", false},
                                           ReadFailure{"AfterTheSignOfN", "+\x04", false},
                                           ReadFailure{"InTheDigitsOfN", "12\x04", false},
                                           ReadFailure{"BeforeM", "4\n", true},
                                           ReadFailure{"BeforeMOnTheLineOfN", "4 \x04", true},
                                           ReadFailure{"AfterTheSignOfM", "4\n-\x04", true},
                                           ReadFailure{"InTheDigitsOfM", "4 12\x04", true},
                                           ReadFailure{
                                               "InTheDigitsOfMOnItsOwnLine", "4\n12\x04", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Under Wine the console host reads the terminal, so a hang-up fails the
// program's read whenever it comes: here between lines, the only place
// where a Windows console lets one fall, at a tmux screen. A Windows suite,
// which only the Windows tests run.
class WindowsScreenHangUp : public ::testing::TestWithParam<ReadFailure> {};

TEST_P(WindowsScreenHangUp, StopsTheRunBlamingTheSizeBeingRead)
{
    const ReadFailure& failure = GetParam();
    SKIP_ON(!target().windows,
            "the terminal test above waits for the read; at the screen a hang-up that came "
            "before it would be an end of input");
    std::string error_path = temporary_file();
    std::string line;
    for (const std::string& word : target().command)
        line += "'" + word + "' ";
    line += "2>'" + error_path + "'";
    Screen terminal({"/bin/sh", "-c", line}, {}, true);
    terminal.wait_for("n= ?");
    if (failure.of_m) {
        terminal.type_line(failure.input);
        terminal.wait_for("m= ?");
    }
    terminal.hang_up();
    Outcome outcome;
    outcome.status = terminal.wait_for_exit();
    std::ifstream error_file(error_path, std::ios::binary);
    outcome.err.assign(std::istreambuf_iterator<char>(error_file), {});
    std::filesystem::remove(error_path);
    EXPECT_TRUE(stopped_by_read_failure(outcome, failure, "Invalid argument"));
}

INSTANTIATE_TEST_SUITE_P(Points, WindowsScreenHangUp,
                         ::testing::Values(ReadFailure{"BeforeN", "", false},
                                           ReadFailure{"BeforeM", "4", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// Output that cannot be written stops the run where it fails: at a prompt,
// before anything is read, or at the first block of a list that does not
// arrive. Each run asks for 2^31 - 1 values, which take some 40 seconds of
// processor time to draw and write; a limit of a few seconds ends by signal
// any run that goes on drawing after its output has failed.
struct WriteFailure {
    const char* name;
    Options options;
    bool sizes_typed;            // else standard input stays open and empty
    const char* reason;          // the C library's text
    const char* windows_reason;  // Microsoft's runtime's, under Wine: errors
                                 // it has no errno for are "Invalid argument"
};

void PrintTo(const WriteFailure& failure, std::ostream* os)
{
    *os << failure.name;
}

class OutputFailure : public ::testing::TestWithParam<WriteFailure> {};

TEST_P(OutputFailure, StopsTheRunAtOnceWithItsMessageAndStatus1)
{
    const WriteFailure& failure = GetParam();
    SKIP_ON(
        target().addresses_32_bit && failure.options.file_size,
        "2^31 - 1 values cannot be stored with 32-bit addresses; the run stops before any list");
    std::string path;
    Options options = failure.options;
    options.cpu_seconds = target().emulated ? 30 : 5;
    if (options.file_size) {
        path = temporary_file();
        options.stdout_path = path;
    }
    Child child(options);
    if (options.stdout_path.empty() && !options.stdout_closed)
        child.close_output();  // the reader goes away, as `| head -c 10` does
    // Standard input stays open: a run whose prompt cannot be shown must
    // not wait for input, and fails here only when the driver gives up on
    // its silence, after a minute.
    if (failure.sizes_typed)
        child.type("2147483647 1\n");
    Outcome outcome = child.finish(false);
    EXPECT_FALSE(outcome.timed_out) << "the run waited for input";
    if (!path.empty())
        std::filesystem::remove(path);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome,
                           std::string("a kimenet írása nem sikerült: ") +
                               (target().windows ? failure.windows_reason : failure.reason)));
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailure,
    ::testing::Values(
        WriteFailure{"ClosedStandardOutput",
                     {.stdout_closed = true},
                     false,
                     "Bad file descriptor",
                     "Bad file descriptor"},
        WriteFailure{"FullDevice",
                     {.stdout_path = "/dev/full"},
                     false,
                     "No space left on device",
                     "No space left on device"},
        // The first prompt may reach the pipe before its reader goes.
        WriteFailure{
            "PipeClosedEarly", {.sigpipe_ignored = true}, true, "Broken pipe", "Invalid argument"},
        // The prompts and the first blocks arrive, a later block does not.
        WriteFailure{
            "FileSizeLimit", {.file_size = 100000}, true, "File too large", "Invalid argument"}),
    [](const auto& row) { return std::string(row.param.name); });

// A reader that goes away once it has the first prompt: the second prompt
// cannot be shown, and the run stops there, before it reads m. (Had it read
// on, it would find the input's end.)
TEST(OutputFailure, APipeClosedAfterTheFirstPromptStopsTheRunAtTheSecond)
{
    Child child(Options{.sigpipe_ignored = true});
    std::string shown = child.read_until("n= ? ");
    child.close_output();
    child.type("4\n");
    Outcome outcome = child.finish();
    EXPECT_EQ(shown, "n= ? ");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome,
                           std::string("a kimenet írása nem sikerült: ") +
                               (target().windows ? "Invalid argument" : "Broken pipe")));
}

// The program's writes, on standard output and standard error in the order
// made, get the outcomes that the preloaded library is given
// (LEGNAGYOBB_TEST_WRITES): taken in part, broken off by a signal before
// anything is taken, failed, or taking nothing. A short or interrupted write
// is made again until all is written; a write that takes nothing and gives
// no reason is a full device, as coreutils reads it, and stops the run as a
// failed one does: at once, with the message, or with status 1 alone where
// the message cannot be written either. A limit of one second of processor
// time ends by SIGXCPU a run that keeps trying a device that takes nothing.
struct WriteOutcomes {
    const char* name;
    const char* outcomes;  // LEGNAGYOBB_TEST_WRITES
    // What reaches standard output of the run of "4 3": its first pieces of
    // the five (the two prompts, the two lists with their line ends, the
    // result), whole, then the first bytes of the next.
    int whole_pieces;
    size_t bytes_of_next;
    const char* message;  // standard error's only line; empty: nothing at all
};

void PrintTo(const WriteOutcomes& row, std::ostream* os)
{
    *os << row.outcomes;
}

class WriteOutcome : public ::testing::TestWithParam<WriteOutcomes> {};

TEST_P(WriteOutcome, IsMadeAgainOrStopsTheRunAtOnce)
{
    SKIP_ON_WINDOWS("no preloaded library reaches Microsoft's C runtime under Wine");
    const WriteOutcomes& row = GetParam();
    Outcome outcome = run("4 3",
                          Options{.env = {std::string("LEGNAGYOBB_TEST_WRITES=") + row.outcomes},
                                  .cpu_seconds = target().emulated ? 10U : 1U,
                                  .second = a_fixed_second});
    Lists lists = expected_lists(4, 3, a_fixed_second);
    const std::string pieces[] = {
        "n= ? ", "m= ? ", lists.x_line + "\n", lists.y_line + "\n", lists.result};
    std::string expected;
    for (int k = 0; k < row.whole_pieces; k++)
        expected += pieces[k];
    if (row.bytes_of_next)
        expected += pieces[row.whole_pieces].substr(0, row.bytes_of_next);
    EXPECT_EQ(outcome.out, expected);
    bool complete = row.whole_pieces == std::ssize(pieces);
    EXPECT_EQ(outcome.status, complete ? 0 : 1);
    if (*row.message)
        EXPECT_TRUE(message_is(outcome, row.message));
    else
        EXPECT_EQ(outcome.err, "");
}

const char* const full_device = "a kimenet írása nem sikerült: No space left on device";

INSTANTIATE_TEST_SUITE_P(
    Writes, WriteOutcome,
    ::testing::Values(
        // Each piece in parts, with a signal between them.
        WriteOutcomes{"ShortAndInterruptedAreMadeAgain",
                      "1,interrupted,all,interrupted,all,4,all,7,interrupted,all,1,all",
                      5,
                      0,
                      ""},
        // A device that takes nothing, from each write on: the message
        // cannot be written either.
        WriteOutcomes{"NothingFromTheFirstPrompt", "nothing+", 0, 0, ""},
        WriteOutcomes{"NothingFromTheSecondPrompt", "all,nothing+", 1, 0, ""},
        WriteOutcomes{"NothingFromTheXList", "all,all,nothing+", 2, 0, ""},
        WriteOutcomes{"NothingFromTheYList", "all,all,all,nothing+", 3, 0, ""},
        WriteOutcomes{"NothingFromTheResult", "all,all,all,all,nothing+", 4, 0, ""},
        WriteOutcomes{"NothingAfterAPartOfTheResult", "all,all,all,all,5,nothing+", 4, 5, ""},
        // One write that takes nothing, or fails, and a message that gets out.
        WriteOutcomes{"NothingOnceAtThePrompt", "nothing", 0, 0, full_device},
        WriteOutcomes{"NothingOnceInTheXList", "all,all,nothing", 2, 0, full_device},
        WriteOutcomes{"NothingOnceAtTheResult", "all,all,all,all,nothing", 4, 0, full_device},
        WriteOutcomes{"FailedInTheYList",
                      "all,all,all,failed",
                      3,
                      0,
                      "a kimenet írása nem sikerült: Input/output error"},
        // The message's own write, in parts, with a signal between them; or
        // failed, or taking nothing, when nothing more can be told.
        WriteOutcomes{
            "MessageShortAndInterrupted", "all,all,nothing,interrupted,12,all", 2, 0, full_device},
        WriteOutcomes{"MessageTakesNothing", "all,all,nothing,nothing", 2, 0, ""},
        WriteOutcomes{"MessageFails", "all,all,failed,failed", 2, 0, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// The lists' blocks in parts, with a signal between them, through lists of
// several blocks.
TEST(WriteOutcome, ShortAndInterruptedBlocksGiveTheWholeLists)
{
    SKIP_ON_WINDOWS("no preloaded library reaches Microsoft's C runtime under Wine");
    EXPECT_TRUE(exact_output(
        "100000 100000",
        100'000,
        100'000,
        Options{.env = {"LEGNAGYOBB_TEST_WRITES=all,all,interrupted,1,interrupted,5000,"
                        "interrupted,all,all,3,all"}}));
}

// With SIGPIPE left at its default, as a shell leaves it on Linux, a reader
// that goes away ends the run by that signal, quietly; Windows has none.
TEST(OutputFailure, AClosedPipeEndsTheRunBySigpipe)
{
    SKIP_ON_WINDOWS("there is no SIGPIPE; the closed pipe is an output failure as any other");
    Child child;
    child.close_output();
    child.type("1000000 1000000");
    Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
    EXPECT_EQ(outcome.err, "");
}

// Output that stops at a given byte, as a disk that fills up there: a limit
// on the file's size (ulimit -f) lets the run write exactly the bytes before
// it, and the write that crosses it fails (SIGXFSZ, which would end the run
// unsaid, is the program's to ignore). The file then holds the output up to
// that byte, and the run stops with the message and status 1, wherever the
// byte falls: in a prompt, in the first, a middle or the last block of a
// list, at a block's edge, at a list's end, in the result line, or at its
// very last byte. The file holds 40 000 bytes before the run, which appends
// to it, as the limit binds the profile that a coverage build writes at its
// exit as well, some 12 KB.
struct Cut {
    const char* name;
    size_t (*at)(const std::string& output);  // where in the whole output
    bool measured_through_the_preload = false;
};

// n and m of every cut run: lists that take several of the program's
// output blocks.
constexpr int cut_size = 100'000;
constexpr size_t bytes_before_the_run = 40'000;

void PrintTo(const Cut& cut, std::ostream* os)
{
    *os << cut.name;
}

// Where each list's ")" is in an output.
size_t end_of_x(const std::string& output)
{
    return output.find(')');
}

size_t end_of_y(const std::string& output)
{
    return output.find(')', end_of_x(output) + 1);
}

// Where the first block of X ends: the output of a run whose fourth write,
// after the prompts and that block, takes nothing (the preloaded library).
size_t end_of_the_first_block(const std::string& /*output*/)
{
    std::string path = temporary_file();
    run(std::to_string(cut_size) + " " + std::to_string(cut_size),
        Options{.env = {"LEGNAGYOBB_TEST_WRITES=all,all,all,nothing"},
                .stdout_path = path,
                .second = a_fixed_second});
    size_t size = std::filesystem::file_size(path);
    std::filesystem::remove(path);
    return size;
}

class CutOutput : public ::testing::TestWithParam<Cut> {};

TEST_P(CutOutput, HoldsTheBytesBeforeTheCutAndStopsWithItsMessage)
{
    const Cut& cut = GetParam();
    SKIP_ON(cut.measured_through_the_preload && !clock_can_be_fixed(),
            "the block's edge is measured through the preloaded library");
    std::string path = temporary_file();
    const std::string before(bytes_before_the_run, '.');
    std::string expected;
    size_t at = 0;
    Outcome outcome;
    // The limit needs the output before the run: it is worked out for the
    // second that the run is seeded with.
    in_a_known_second([&](std::optional<unsigned> fixed) {
        expected = expected_piped_output(
            cut_size, cut_size, fixed.value_or(static_cast<unsigned>(std::time(nullptr))));
        at = cut.at(expected);
        std::ofstream(path, std::ios::binary) << before;
        outcome = run(std::to_string(cut_size) + " " + std::to_string(cut_size),
                      Options{.stdout_path = path,
                              .stdout_appended = true,
                              .file_size = bytes_before_the_run + at,
                              .second = fixed});
    });
    std::string written;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            written.append(chunk, got);
        (void)std::fclose(file);
    }
    std::filesystem::remove(path);
    EXPECT_TRUE(same_output(written, before + expected.substr(0, at))) << "cut at byte " << at;
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome,
                           target().windows ? "a kimenet írása nem sikerült: Invalid argument"
                                            : "a kimenet írása nem sikerült: File too large"));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, CutOutput,
    ::testing::Values(
        Cut{"InTheFirstPrompt", [](const std::string&) -> size_t { return 2; }},
        Cut{"InTheSecondPrompt", [](const std::string&) -> size_t { return 5 + 2; }},
        Cut{"InTheFirstBlockOfX", [](const std::string&) -> size_t { return 20'000; }},
        Cut{"AtTheEdgeOfTheFirstBlockOfX", end_of_the_first_block, true},
        Cut{"InTheLastBlockOfX", [](const std::string& output) { return end_of_x(output) - 1; }},
        Cut{"AtTheEndOfX", end_of_x},
        Cut{"InTheLineEndOfX", [](const std::string& output) { return end_of_x(output) + 1; }},
        Cut{"InTheMiddleOfY",
            [](const std::string& output) { return (end_of_x(output) + end_of_y(output)) / 2; }},
        Cut{"InTheLastBlockOfY", [](const std::string& output) { return end_of_y(output) - 1; }},
        Cut{"AtTheEndOfY", end_of_y},
        Cut{"InTheResultLine",
            [](const std::string& output) { return output.find("a legnagyobb elem") + 5; }},
        Cut{"AtTheLastByte", [](const std::string& output) { return output.size() - 1; }}),
    [](const auto& row) { return std::string(row.param.name); });

// The system's reason in a message is in the user's language where the
// system has it, and only where the locale's characters are UTF-8, as the
// program's own texts are.
const std::string english_reason = "No space left on device";

struct Language {
    const char* name;
    std::vector<std::string> locale;  // the run's LANG, LC_* settings
    std::string reason;
    bool own_line = false;  // the reason on a line of its own, as too long for the fault's
};

void PrintTo(const Language& language, std::ostream* os)
{
    *os << ::testing::PrintToString(language.locale);
}

class ReasonLanguage : public ::testing::TestWithParam<Language> {};

TEST_P(ReasonLanguage, FollowsTheLocale)
{
    const Language& language = GetParam();
    SKIP_ON(
        target().big_endian && language.reason != english_reason,
        "the host's compiled locales are little-endian, which a big-endian C library cannot read");
    Outcome outcome = run("3 3", Options{.env = language.locale, .stdout_path = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    // Microsoft's runtime gives its reasons in English in every locale.
    EXPECT_TRUE(message_is(outcome,
                           target().windows ? "a kimenet írása nem sikerült: " + english_reason
                           : language.own_line
                               ? "a kimenet írása nem sikerült:\n" + language.reason
                               : "a kimenet írása nem sikerült: " + language.reason));
}

const std::string hungarian_reason = "Nincs több hely a lemezen";

// The reasons' language is LC_MESSAGES's and their character set LC_CTYPE's,
// each taken from LC_ALL, else its own variable, else LANG; the set's name
// is written in more than one way.
INSTANTIATE_TEST_SUITE_P(
    Locales, ReasonLanguage,
    ::testing::Values(
        Language{"Hungarian", {"LANG=hu_HU.UTF-8"}, hungarian_reason},
        Language{"HungarianUtf8InLowerCase", {"LANG=hu_HU.utf8"}, hungarian_reason},
        Language{"German",
                 {"LANG=de_DE.UTF-8"},
                 "Auf dem Gerät ist kein Speicherplatz mehr verfügbar",
                 true},
        Language{"C", {"LANG=C"}, english_reason},
        Language{"CUtf8", {"LANG=C.UTF-8"}, english_reason},
        // Latin-2 bytes would not fit the UTF-8 line.
        Language{"HungarianLatin2", {"LANG=hu_HU"}, english_reason},
        Language{"Missing", {"LANG=xx_YY.UTF-8"}, english_reason},
        Language{"LcAllOverLang", {"LANG=C", "LC_ALL=hu_HU.UTF-8"}, hungarian_reason},
        Language{"LcAllOverLcMessages", {"LC_ALL=hu_HU.UTF-8", "LC_MESSAGES=C"}, hungarian_reason},
        Language{"LcMessagesOverLang", {"LANG=hu_HU.UTF-8", "LC_MESSAGES=C"}, english_reason},
        Language{"LcMessagesWithAUtf8LcCtype",
                 {"LC_CTYPE=C.UTF-8", "LC_MESSAGES=hu_HU.UTF-8"},
                 hungarian_reason},
        Language{
            "LcMessagesWithAnAsciiLang", {"LANG=C", "LC_MESSAGES=hu_HU.UTF-8"}, english_reason},
        Language{"Latin2LcCtypeOverLang", {"LANG=hu_HU.UTF-8", "LC_CTYPE=hu_HU"}, english_reason}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
