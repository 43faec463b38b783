// The forms in which the two numbers may be typed, and input that the
// program cannot use.

#include "child.hpp"
#include "expect.hpp"
#include "screen.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs the program on typed input and compares the whole result: prompts, message and exit status.
// Accepted rows go to exact_output with the n and m that the input should be read as; rejected
// rows are run to their end and compared with expected texts, which the constants and helpers
// below put together so that a row adds only the quoted rest of its input. Row names become part
// of the test names, so within one instantiation they must differ and hold only letters, digits
// and underscores. The last test types into a running child instead, to show that the program ends
// without waiting for m.
struct InputForm {
    const char* name;
    std::string input;
    int n, m;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InputForm. Without it a failed row would be shown as the raw bytes of the struct; PrintToString
// quotes the input and escapes its control characters.
void PrintTo(const InputForm& form, std::ostream* os)
{
    *os << ::testing::PrintToString(form.input);
}

class AcceptedInput : public ::testing::TestWithParam<InputForm> {};

TEST_P(AcceptedInput, GivesTheExactOutput)
{
    const InputForm& form = GetParam();
    EXPECT_TRUE(exact_output(form.input, form.n, form.m));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedInput,
    ::testing::Values(InputForm{"OneLine", "4 3", 4, 3}, InputForm{"TwoLines", "4\n3\n", 4, 3},
                      InputForm{"CarriageReturnLineEnds", "4\r\n3\r\n", 4, 3},
                      InputForm{"AllKindsOfWhiteSpace", " \t\r\v\f\n5\v\f\t\r\n 2 \n", 5, 2},
                      InputForm{"PlusSigns", "+4 +3", 4, 3},
                      InputForm{"LeadingZeros", "0005 003", 5, 3},
                      // Zeros are read however many come: they make no size too large.
                      InputForm{"LongRunsOfLeadingZeros",
                                std::string(100'000, '0') + "5 +" + std::string(100'000, '0') + "3",
                                5,
                                3},
                      InputForm{"TextAfterTheSecondNumber", "4 3 abc\nxyz", 4, 3},
                      InputForm{"LetterRightAfterTheSecondNumber", "4 3x", 4, 3},
                      InputForm{"FractionAfterTheSecondNumber", "4 3.9", 4, 3},
                      // As Windows' Notepad and PowerShell's Out-File -Encoding utf8 write.
                      InputForm{"Utf8ByteOrderMark",
                                "\xEF\xBB\xBF"
                                "4 3",
                                4,
                                3},
                      InputForm{"Utf8ByteOrderMarkThenLines", "\xEF\xBB\xBF\r\n4\r\n3\r\n", 4, 3}),
    [](const auto& row) { return std::string(row.param.name); });

// One run that must stop with status 1. The input is a std::string so that it can hold NUL bytes,
// and the name is one so that ends_after_white_space can put it together from parts.
struct Rejected {
    std::string name;
    std::string input;
    std::string out;                // the prompts written before the run stopped
    std::string message;            // the whole message after "legnagyobb: "
    // Left empty where Windows gives the same message; the default lets such rows end after
    // `message`.
    std::string windows_message{};  // under Wine, where it is another
};

void PrintTo(const Rejected& rejected, std::ostream* os)
{
    *os << ::testing::PrintToString(rejected.input);
}

class RejectedInput : public ::testing::TestWithParam<Rejected> {};

// The checks are EXPECTs, so that a failing row reports its status, prompts and message together.
TEST_P(RejectedInput, StopsWithItsMessageAndStatus1)
{
    const Rejected& rejected = GetParam();
    Outcome outcome = run(rejected.input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, rejected.out);
    // The other text is taken only when the target is Windows and the row has one; every other
    // case falls back to `message`.
    EXPECT_TRUE(message_is(outcome,
                           target().windows && !rejected.windows_message.empty()
                               ? rejected.windows_message
                               : rejected.message));
}

// Line ends in the input do not show in the output, so "5" and "5\n" expect the same prompts.
const std::string only_n = "n= ? ";
// Expected where n was accepted and m was refused or missing, which tells at which number the run
// stopped.
const std::string both = "n= ? m= ? ";

// Every message about a size, whole.
const std::string n_missing = "az n értéke hiányzik, véget ért a bemenet" + type_a_whole_number;
const std::string m_missing = "az m értéke hiányzik, véget ért a bemenet" + type_a_whole_number;
// Text that is no number, quoted as the message shows it; for m, which
// these rows all type on the line of n, also what n became: 4, unless the
// row says another.
std::string n_not_whole(const std::string& quoted)
{
    return "az n értéke nem egész szám: „" + quoted + "”" + type_digits_only;
}
std::string m_not_whole(const std::string& quoted, const std::string& n = "4")
{
    return "az m értéke nem egész szám: „" + quoted + "”, ez az n sorában maradt\naz n értéke " +
           n + " lett" + type_digits_only;
}
const std::string n_below_1 = "az n értéke kisebb, mint 1" + type_a_whole_number;
const std::string m_below_1 = "az m értéke kisebb, mint 1" + type_a_whole_number;
const std::string n_too_big = "az n értéke nagyobb, mint " + largest_size + type_a_whole_number;
const std::string m_too_big = "az m értéke nagyobb, mint " + largest_size + type_a_whole_number;
const std::string n_utf16 =
    "az n értéke nem olvasható be: a bemenet UTF-16 kódolású" + save_as_utf8;

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedInput,
    ::testing::Values(Rejected{"EmptyInput", "", only_n, n_missing},
                      Rejected{"OnlyWhiteSpace", " \n\t\n", only_n, n_missing},
                      Rejected{"NoSecondNumber", "5", both, m_missing},
                      Rejected{"NoSecondNumberAfterLineEnd", "5\n", both, m_missing},
                      Rejected{"Letters", "abc 3", only_n, n_not_whole("abc 3")},
                      Rejected{"LoneSign", "+", only_n, n_not_whole("+")},
                      Rejected{"SignThenBlank", "- 3 4", only_n, n_not_whole("- 3 4")},
                      Rejected{"ArabicIndicDigit", "\u0663 2", only_n, n_not_whole("\u0663 2")},
                      Rejected{"FullwidthDigit", "4 \uff13", both, m_not_whole("\uff13")},
                      Rejected{"NulByte", std::string("\0 3", 3), only_n, n_not_whole("\\x00 3")},
                      Rejected{"NonTextByte", "\xff", only_n, n_not_whole("\\xff")},
                      Rejected{"FractionAsSecondNumber", "3.7 2", both, m_not_whole(".7 2", "3")},
                      Rejected{"LetterAsSecondNumber", "5 x", both, m_not_whole("x", "5")},
                      Rejected{"ZeroN", "0 5", only_n, n_below_1},
                      Rejected{"HexReadsAsZero", "0x10 5", only_n, n_below_1},
                      Rejected{"NegativeN", "-5 5", only_n, n_below_1},
                      Rejected{"ZeroM", "5 0", both, m_below_1},
                      Rejected{"NegativeM", "5 -1", both, m_below_1},
                      Rejected{"SmallestIntM", "2147483647 -2147483648", both, m_below_1},
                      Rejected{"NOneAboveIntRange", "2147483648 1", only_n, n_too_big},
                      Rejected{"NFarAboveIntRange", "99999999999999999999999 1", only_n, n_too_big},
                      Rejected{"NOneBelowIntRange", "-2147483649 1", only_n, n_below_1},
                      Rejected{"MAboveIntRange", "5 2147483648", both, m_too_big},
                      Rejected{"AboveRangeAfterZeros", "0002147483648 1", only_n, n_too_big},
                      Rejected{"ElevenDigitsAfterAPlus", "+10000000000 1", only_n, n_too_big},
                      Rejected{"ElevenDigitsAfterAMinus", "-10000000000 1", only_n, n_below_1},
                      Rejected{"LongNegativeM", "5 -" + std::string(50, '9'), both, m_below_1},
                      // As PowerShell 5.1 writes "4 3" > in.txt, and its big-endian kin.
                      Rejected{"Utf16LittleEndian",
                               std::string("\xFF\xFE"
                                           "4\0 \0"
                                           "3\0",
                                           8),
                               only_n,
                               n_utf16},
                      Rejected{"Utf16BigEndian",
                               std::string("\xFE\xFF\0"
                                           "4\0 \0"
                                           "3",
                                           8),
                               only_n,
                               n_utf16},
                      // A byte-order mark counts only at the very start, and only whole.
                      Rejected{"Utf8MarkAfterBlank",
                               " \xEF\xBB\xBF"
                               "4 3",
                               only_n,
                               n_not_whole("\\xef\\xbb\\xbf4 3")},
                      Rejected{"Utf8MarkBeforeM",
                               "4 \xEF\xBB\xBF"
                               "3",
                               both,
                               m_not_whole("\\xef\\xbb\\xbf3")},
                      Rejected{"Utf8MarkCutShort",
                               "\xEF\xBB"
                               "4 3",
                               only_n,
                               n_not_whole("\\xef\\xbb4 3")},
                      Rejected{"Utf8MarkAfterLineEnd",
                               "\n\xEF\xBB\xBF"
                               "4 3",
                               only_n,
                               n_not_whole("\\xef\\xbb\\xbf4 3")},
                      Rejected{"Utf8MarkTwice",
                               "\xEF\xBB\xBF\xEF\xBB\xBF"
                               "4 3",
                               only_n,
                               n_not_whole("\\xef\\xbb\\xbf4 3")},
                      Rejected{"Utf8MarkRightAfterN",
                               "4\xEF\xBB\xBF"
                               "3",
                               both,
                               m_not_whole("\\xef\\xbb\\xbf3")},
                      Rejected{"Utf16MarkBeforeM",
                               "4 \xFF\xFE"
                               "3",
                               both,
                               m_not_whole("\\xff\\xfe3")},
                      Rejected{"Utf16BigEndianMarkBeforeM",
                               "4 \xFE\xFF"
                               "3",
                               both,
                               m_not_whole("\\xfe\\xff3")},
                      Rejected{"Utf16MarkAlone", "\xFF\xFE", only_n, n_utf16},
                      Rejected{"HalfAUtf16Mark",
                               "\xFE"
                               "4 3",
                               only_n,
                               n_not_whole("\\xfe4 3")}),
    [](const auto& row) { return row.param.name; });

// The input's end after each kind of white space, where n or m should be.
std::vector<Rejected> ends_after_white_space()
{
    // The six characters that isspace accepts in the "C" locale. Each gives two rows, one ending
    // before n and one before m.
    const std::pair<const char*, const char*> kinds[] = {{"Blank", " "},
                                                         {"Tab", "\t"},
                                                         {"LineEnd", "\n"},
                                                         {"CarriageReturn", "\r"},
                                                         {"VerticalTab", "\v"},
                                                         {"FormFeed", "\f"}};
    std::vector<Rejected> rows;
    for (auto [name, space] : kinds) {
        rows.push_back({std::string(name) + "ThenNoN", space, only_n, n_missing});
        // One operand must be a std::string, as two character pointers cannot be added. For "Tab"
        // the row is "TabThenNoM" with the input "5\t".
        rows.push_back({std::string(name) + "ThenNoM", std::string("5") + space, both, m_missing});
    }
    return rows;
}

// The prefix keeps these tests apart from the other instantiations of the same suite, so names
// need to differ only among these rows.
INSTANTIATE_TEST_SUITE_P(EndAfterWhiteSpace, RejectedInput,
                         ::testing::ValuesIn(ends_after_white_space()),
                         [](const auto& row) { return row.param.name; });

// A byte 0x1A (Ctrl-Z) ends the input in Windows' text mode; elsewhere it
// is a character like any other, which no number can begin.
INSTANTIATE_TEST_SUITE_P(
    CtrlZ, RejectedInput,
    ::testing::Values(Rejected{"Alone", "\x1a", only_n, n_not_whole("\\x1a"), n_missing},
                      Rejected{"BeforeN",
                               "\x1a"
                               "4 3",
                               only_n,
                               n_not_whole("\\x1a4 3"),
                               n_missing},
                      Rejected{"BeforeM",
                               "4 \x1a"
                               "3",
                               both,
                               m_not_whole("\\x1a3"),
                               m_missing}),
    [](const auto& row) { return row.param.name; });

// A plain TEST, which does not use the fixture class of the same name. Here the input stays open
// after the line for n, unlike in the rows above, whose whole input is given beforehand.
TEST(RejectedInput, ABadNStopsBeforeTheSecondPrompt)
{
    Child child;
    // Typing only after the prompt has arrived also checks that the program sends it out before it
    // waits for n.
    child.read_until("n= ? ");
    child.type("0\n");
    Outcome outcome = child.finish();  // would hang if m were still awaited
    EXPECT_FALSE(outcome.timed_out);
    // The typed "0" is not part of the output, and a second prompt would make this comparison
    // fail.
    EXPECT_EQ(outcome.out, "n= ? ");
    EXPECT_EQ(outcome.status, 1);
}

// Digits that never end: once they make the size surely larger than
// 2 147 483 647, the reading stops there, with the message and status 1,
// and the rest is never read. From a pipe that the test keeps filling for
// as long as the program reads it, from a file of a million nines with more
// text after them, and typed at a terminal.
enum class Source { pipe, file, terminal };

struct Endless {
    const char* name;
    Source source;
    std::string before;  // typed before the digits: n, for a row about m
    std::string out;     // the prompts written before the run stopped
    std::string message;
};

void PrintTo(const Endless& row, std::ostream* os)
{
    *os << row.name;
}

class EndlessDigits : public ::testing::TestWithParam<Endless> {};

TEST_P(EndlessDigits, StopOnceTheSizeIsSurelyTooLarge)
{
    const Endless& row = GetParam();
    const std::string nines(1'000'000, '9');
    if (row.source == Source::terminal) {
        Screen terminal;
        terminal.wait_for("n= ?");
        std::vector<std::string> expected;
        if (!row.before.empty()) {
            terminal.type_line(row.before);
            terminal.wait_for("m= ?");
            expected.push_back("n= ? " + row.before);
        }
        // 150 digits, which the screen shows on one line of its 200 columns.
        std::string line = nines.substr(0, 150);
        terminal.type_line(line);
        expected.push_back(row.out.substr(row.out.size() - 5) + line);
        std::string message = "legnagyobb: " + row.message;
        for (size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
            end = message.find('\n', start);
            expected.push_back(message.substr(start, end - start));
        }
        int status = -1;
        std::vector<std::string> screen = terminal.lines_at_exit(expected.back(), status);
        if (target().windows)  // the console is the program's own: it waits for a key
            expected.insert(expected.end(), {"", pause_line});
        EXPECT_EQ(status, 1);
        EXPECT_EQ(screen, expected);
        return;
    }
    Outcome outcome;
    if (row.source == Source::file) {
        std::string path = temporary_file();
        std::ofstream(path, std::ios::binary) << row.before << nines << " 3\nabc\n";
        outcome = run("", {.stdin_path = path});
        std::filesystem::remove(path);
    } else {
        // The hang guard: a run that reads on for this long never stops.
        auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        Child child;
        bool reading = child.type(row.before);
        while (reading && std::chrono::steady_clock::now() < give_up)
            reading = child.type(std::string_view(nines).substr(0, 65'536));
        EXPECT_FALSE(reading) << "the program still read the digits after 30 s";
        outcome = child.finish();
    }
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, row.out);
    EXPECT_TRUE(message_is(outcome, row.message));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, EndlessDigits,
    ::testing::Values(
        Endless{"NFromAPipe", Source::pipe, "", only_n, n_too_big},
        Endless{"MFromAPipe", Source::pipe, "4 ", both, m_too_big},
        Endless{"NFromAPipeAfterZeros", Source::pipe, "+0000000000000", only_n, n_too_big},
        Endless{"NegativeMFromAPipe", Source::pipe, "4\n-", both, m_below_1},
        Endless{"NFromAFile", Source::file, "", only_n, n_too_big},
        Endless{"MFromAFile", Source::file, "4\n", both, m_too_big},
        Endless{"NAtATerminal", Source::terminal, "", only_n, n_too_big},
        Endless{"MAtATerminal", Source::terminal, "4", both, m_too_big}),
    [](const auto& row) { return std::string(row.param.name); });

// A typed line of digits longer than the C library's buffer (1024 bytes at
// a terminal) leaves nothing of itself for the shell that started the
// program: the shell's next read, given three seconds, finds no line.
TEST(EndlessDigitsAtATerminal, LeaveNothingOfTheLineForTheShell)
{
    SKIP_ON_WINDOWS("the rest of a console's line is the console's, and Wine keeps no shell there");
    std::string line;
    for (const std::string& word : target().command)
        line += "'" + word + "' ";
    line += "; status=$?; IFS= read -r -t 3 rest; echo \"status $status, the shell read ${#rest}\"";
    Screen terminal({"/bin/bash", "-c", line});
    terminal.wait_for("n= ?");
    terminal.type_line(std::string(1500, '9'));
    std::vector<std::string> screen = terminal.wait_for("the shell read");
    EXPECT_EQ(terminal.wait_for_exit(), 0);
    auto said = std::find_if(screen.begin(), screen.end(), [](const std::string& shown) {
        return shown.starts_with("status ");
    });
    ASSERT_NE(said, screen.end());
    EXPECT_EQ(*said, "status 1, the shell read 0");
}

}  // namespace
