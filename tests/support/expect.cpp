/*
 * Checks a program run against the output computed for the same numbers and the same second. Where
 * the target has a preloaded clock, the run gets a fixed second. Elsewhere a run is repeated until
 * it fits within one real second, and that second seeds the expected output. Output is compared
 * either whole or chunk by chunk as it arrives, and only after a time-out, a bad status and text
 * on standard error have been ruled out. Error messages are compared exactly, then measured in
 * terminal columns.
 */
#include "expect.hpp"

#include "oracle.hpp"
#include "target.hpp"

#include <locale.h>
#include <unistd.h>
#include <wchar.h>

#include <cwchar>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <thread>

// `offset` is where both pieces start in the whole output, so that a piece's difference is
// reported at its place in the whole.
std::string first_difference(std::string_view actual, std::string_view expected, size_t offset)
{
    if (actual == expected)
        return "";
    // With both ends given, the search stops at the shorter text: "abc" against "abcd" differs at
    // 3.
    size_t at = static_cast<size_t>(
        std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end()).first -
        actual.begin());
    // Up to 40 bytes before the difference are shown: at 100, bytes 60 to 139. `from` never passes
    // the end of either text, so substr() cannot throw.
    size_t from = at < 40 ? 0 : at - 40;
    std::string text = "first difference at byte ";
    text += std::to_string(offset + at);
    text += "\n  actual:   ...";
    text += actual.substr(from, 80);
    text += "\n  expected: ...";
    text += expected.substr(from, 80);
    return text;
}

::testing::AssertionResult same_output(const std::string& actual, const std::string& expected)
{
    if (actual == expected)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.size() << " bytes where " << expected.size() << " were expected; "
           << first_difference(actual, expected);
}

namespace {

std::time_t second_shifted_by(std::chrono::milliseconds shift)
{
    return std::chrono::system_clock::to_time_t(
        std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now() + shift));
}

}  // namespace

std::time_t earliest_second()
{
    return second_shifted_by(std::chrono::milliseconds(-50));
}

std::time_t latest_second()
{
    return second_shifted_by(std::chrono::milliseconds(50));
}

// Returns the second that the whole attempt fell in, with 50 ms to spare at both ends. `attempt`
// may run several times, so each run must replace the results of the one before. The deadline is
// checked only between attempts.
unsigned in_one_second(const std::function<void()>& attempt)
{
    // On a busy machine a run may span two seconds many times over: it is
    // tried again for as long as a case may take, not a number of times.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (std::chrono::steady_clock::now() < give_up) {
        // A short attempt tried again at once would land in the same margin
        // around a second's end, every time: it waits until that has passed.
        while (earliest_second() != latest_second())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::time_t before = earliest_second();
        attempt();
        // Begun at 7.10, `before` is 7. An end at 7.93 gives 7 again and is accepted; an end at
        // 7.96 gives 8, and the attempt is repeated.
        if (latest_second() == before)
            return static_cast<unsigned>(before);
    }
    throw std::runtime_error("no run fitted within one second");
}

bool clock_can_be_fixed()
{
    return !target().preload.empty();
}

// `attempt` gets the second to fix, or nothing where the real clock must serve; `second` is then
// ignored. The seed is the returned value, not the one asked for.
unsigned in_a_known_second(const std::function<void(std::optional<unsigned> fixed)>& attempt,
                           unsigned second)
{
    if (!clock_can_be_fixed())
        return in_one_second([&] { attempt(std::nullopt); });
    attempt(second);
    return second;
}

::testing::AssertionResult exact_output(const std::string& input, int n, int m,
                                        const Options& options)
{
    Outcome outcome;
    unsigned seed = in_a_known_second(
        [&](std::optional<unsigned> fixed) {
            Options fixed_options = options;
            // Without a preloaded clock this also clears a second set by the caller, with which
            // the child would throw.
            fixed_options.second = fixed;
            outcome = run(input, fixed_options);
        },
        options.second.value_or(a_fixed_second));
    // Comes before the status: a run that timed out is killed, and would otherwise be reported as
    // status 137.
    if (outcome.timed_out)
        return ::testing::AssertionFailure() << "the run wrote nothing for a minute";
    if (outcome.status != 0 || !outcome.err.empty())
        return ::testing::AssertionFailure()
               << "status " << outcome.status << ", standard error: " << outcome.err;
    return same_output(outcome.out, expected_piped_output(n, m, seed, options.draws));
}

::testing::AssertionResult exact_streamed_output(int n, int m, const Options& options,
                                                 int& longest_position)
{
    Options fixed_options = options;
    // A second is always fixed here, with no repeated runs, so a target without a preloaded clock
    // makes Child throw.
    fixed_options.second = options.second.value_or(a_fixed_second);
    Child child(fixed_options);
    child.type(std::to_string(n) + " " + std::to_string(m));
    PipedOutputStream expected(n, m, *fixed_options.second, options.draws);
    longest_position = expected.longest_position();
    size_t compared = 0;
    std::string difference;  // where the output first departs from the expected
    Outcome outcome = child.stream([&](std::string_view chunk) {
        // Taken for every chunk, even after a difference, to keep both sides at the same byte.
        // `compared` still counts only the earlier chunks when it serves as the offset.
        std::string_view wanted = expected.take(chunk.size());
        if (difference.empty())
            difference = first_difference(chunk, wanted, compared);
        compared += chunk.size();
    });
    if (outcome.timed_out)
        return ::testing::AssertionFailure() << "the run wrote nothing for a minute";
    if (outcome.status != 0 || !outcome.err.empty())
        return ::testing::AssertionFailure()
               << "status " << outcome.status << ", standard error: " << outcome.err;
    if (!difference.empty())
        return ::testing::AssertionFailure() << difference;
    // All that arrived was equal, so what remains to rule out is an output that stopped short.
    if (!expected.at_end())
        return ::testing::AssertionFailure()
               << "the output ends after " << compared << " bytes, early";
    return ::testing::AssertionSuccess();
}

// The file exists and is empty on return; removing it is left to the caller.
std::string temporary_file()
{
    std::string path = (std::filesystem::temp_directory_path() / "legnagyobb-XXXXXX").string();
    int fd = mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file: " +
                                 std::string(std::strerror(errno)));
    close(fd);
    return path;
}

// The columns that a terminal gives the UTF-8 text, each character as wide
// as the C library's UTF-8 locale says; -1 where the text is no UTF-8.
static int columns(std::string_view text)
{
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (utf8 == nullptr)
        return -1;
    // mbrtowc() and wcwidth() follow the calling thread's locale. The loop ends through `width`,
    // not by a return, so the old locale is always put back.
    locale_t before = uselocale(utf8);
    int width = 0;
    std::mbstate_t state{};
    for (size_t at = 0; at < text.size() && width >= 0;) {
        wchar_t wide = 0;
        size_t length = std::mbrtowc(&wide, text.data() + at, text.size() - at, &state);
        // Invalid and incomplete sequences give lengths above what remains. A control character, a
        // tab or '\r' say, has no width and also makes the result -1.
        int shown = length == 0 || length > text.size() - at ? -1 : wcwidth(wide);
        width = shown < 0 ? -1 : width + shown;
        at += length;
    }
    uselocale(before);
    return width;
}

::testing::AssertionResult message_is(const Outcome& outcome, const std::string& message)
{
    std::string expected = "legnagyobb: " + message + "\n";
    // The insertion moves `at` onto the '\n' again and the loop steps past it; otherwise the same
    // line end would be found forever.
    for (size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at++)
        if (target().line_end == "\r\n")
            expected.insert(at++, 1, '\r');
    if (outcome.err != expected)
        return ::testing::AssertionFailure()
               << "standard error holds\n  " << ::testing::PrintToString(outcome.err)
               << "\nand not\n  " << ::testing::PrintToString(expected);
    // Beyond 10 characters the quote may take more room than a line has.
    const std::string_view open = "„", close = "”";
    size_t quote = message.find(open), quote_end = message.rfind(close);
    // Counts characters by skipping UTF-8 continuation bytes: "é" is C3 A9, and only C3 counts.
    if (quote != std::string::npos && quote_end != std::string::npos &&
        std::count_if(
            message.begin() + static_cast<std::ptrdiff_t>(quote + open.size()),
            message.begin() + static_cast<std::ptrdiff_t>(quote_end),
            [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80; }) > 10)
        return ::testing::AssertionSuccess();
    // Built afresh, since `expected` may hold '\r', which columns() rejects.
    std::string whole = "legnagyobb: " + message;
    for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = whole.find('\n', start);
        std::string_view line = std::string_view(whole).substr(start, end - start);
        if (int width = columns(line); width < 0 || width > 80)
            return ::testing::AssertionFailure()
                   << "a line of the message takes " << width << " columns: " << line;
    }
    return ::testing::AssertionSuccess();
}
