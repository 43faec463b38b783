// What a message quotes of text that is no number: from where the reading
// of the size stopped to the end of its line, as far as it has arrived, with
// every byte that is not part of a printable UTF-8 character escaped, and
// cut so that the line stays within 200 bytes.

#include "child.hpp"
#include "expect.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The messages about text that is no number, for n and for m; for m that
// stood on the line of n, also what n became: the rows type 4 for n, unless
// they say another n, or "" for m on a line of its own.
std::string n_quotes(const std::string& quoted)
{
    return "az n értéke nem egész szám: „" + quoted + "”" + type_digits_only;
}
std::string m_quotes(const std::string& quoted, const std::string& n = "4")
{
    return "az m értéke nem egész szám: „" + quoted + "”" +
           (n.empty() ? "" : ", ez az n sorában maradt\naz n értéke " + n + " lett") +
           type_digits_only;
}

std::string repeated(std::string_view text, int times)
{
    std::string all;
    for (int k = 0; k < times; k++)
        all += text;
    return all;
}

// Standard error is at most 200 bytes, line ends included, and all of it is
// printable UTF-8 but its line ends: no control character of C0 or C1, no
// DEL, no invalid or overlong sequence. Read with the C library's own
// UTF-8 decoder.
::testing::AssertionResult safe_and_short(const std::string& err)
{
    if (err.size() > 200)
        return ::testing::AssertionFailure() << err.size() << " bytes on standard error";
    std::string line = err.substr(0, err.find_last_not_of("\r\n") + 1);
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr)
        return ::testing::AssertionFailure() << "no C.UTF-8 locale to read the message with";
    std::mbstate_t state{};
    for (size_t at = 0; at < line.size();) {
        const std::string& end = target().line_end;
        if (line.compare(at, end.size(), end) == 0) {  // between a message's two lines
            at += end.size();
            continue;
        }
        wchar_t wide = 0;
        size_t length = std::mbrtowc(&wide, line.data() + at, line.size() - at, &state);
        if (length == 0 || length > line.size() - at)
            return ::testing::AssertionFailure() << "no valid UTF-8 at byte " << at << ": " << line;
        if (wide < 0x20 || (wide >= 0x7F && wide <= 0x9F))
            return ::testing::AssertionFailure()
                   << "control character " << static_cast<long>(wide) << " at byte " << at;
        at += length;
    }
    return ::testing::AssertionSuccess();
}

struct Quote {
    const char* name;
    std::string input;
    std::string message;            // after "legnagyobb: "
    std::string windows_message{};  // under Wine, where it is another
    Options options{};
};

void PrintTo(const Quote& quote, std::ostream* os)
{
    *os << ::testing::PrintToString(quote.input);
}

class QuotedInput : public ::testing::TestWithParam<Quote> {};

TEST_P(QuotedInput, IsSafeAndShortInTheMessage)
{
    const Quote& quote = GetParam();
    Options options = quote.options;
    Outcome outcome;
    if (options.input_at_start.empty())
        outcome = run(quote.input, options);
    else
        outcome = run("", options);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome,
                           target().windows && !quote.windows_message.empty()
                               ? quote.windows_message
                               : quote.message));
    EXPECT_TRUE(safe_and_short(outcome.err));
}

// 4094 blanks and "4,": a pipe's bytes that fill the C library's buffer of
// 4096 right up to the comma, so that the rest of the line waits in the
// pipe.
const std::string blanks_up_to_the_comma = std::string(4094, ' ') + "4,3\n";

INSTANTIATE_TEST_SUITE_P(
    Answers, QuotedInput,
    ::testing::Values(
        // Both sizes with a comma between, and a decimal comma: n is read,
        // and m's text is the rest of n's line.
        Quote{"CommaBetweenTheSizes", "4,3\n", m_quotes(",3")},
        Quote{"DecimalComma", "3,5\n", m_quotes(",5", "3")},
        Quote{"MOnALineOfItsOwn", "4\n,3\n", m_quotes(",3", "")},
        Quote{
            "LargestNBeforeAComma", "2147483647,123456789\n", m_quotes(",123456789", largest_size)},
        Quote{"TenCharacters", "abcdefghij\n", n_quotes("abcdefghij")},
        Quote{"TenAccentedCharacters", "4 árvíztűrőé\n", m_quotes("árvíztűrőé")},
        Quote{"Letters", "abc\n", n_quotes("abc")},
        Quote{"OnlyTheLineOfTheStop", "abc\nxyz\n", n_quotes("abc")},
        Quote{"CarriageReturnLineEnd", "abc\r\n", n_quotes("abc")},
        Quote{"AccentedWord", "négy\n", n_quotes("négy")},
        Quote{"FourByteCharacter", "4 \U0001F600\n", m_quotes("\U0001F600")},
        Quote{"SignWithoutDigits", "-x\n", n_quotes("-x")},
        // Bytes that would steer a terminal: a title, a clear, a cursor move,
        // a bell, a backspace; CSI as a C1 character in UTF-8 (U+009B).
        Quote{"TerminalControls",
              "4 \x1b]0;cím\x07\x1b[2J\x1b[H\b\n",
              m_quotes("\\x1b]0;cím\\x07\\x1b[2J\\x1b[H\\x08")},
        Quote{"C1ControlInUtf8",
              "4 \xc2\x9b"
              "2J\n",
              m_quotes("\\xc2\\x9b2J")},
        Quote{"Delete", "4 a\x7f\n", m_quotes("a\\x7f")},
        Quote{"Tab", "4 a\tb\n", m_quotes("a\\x09b")},
        // Not UTF-8: each byte alone, and a valid character after them kept.
        Quote{"InvalidBytes", "4 \xff\xc1é\n", m_quotes("\\xff\\xc1é")},
        Quote{"LoneContinuationByte", "4 \x80z\n", m_quotes("\\x80z")},
        Quote{"OverlongSlash", "4 \xc0\xaf \xe0\x80\xaf\n", m_quotes("\\xc0\\xaf \\xe0\\x80\\xaf")},
        Quote{"Surrogate", "4 \xed\xa0\x80\n", m_quotes("\\xed\\xa0\\x80")},
        Quote{"BeyondUnicode", "4 \xf4\x90\x80\x80\n", m_quotes("\\xf4\\x90\\x80\\x80")},
        Quote{"SequenceCutByTheLineEnd", "4 ab\xe2\x82\n", m_quotes("ab\\xe2\\x82")},
        // A letter's overlong forms, which a lax decoder would show as "a".
        Quote{"OverlongLetter",
              "4 \xc1\xa1 \xe0\x81\xa1 \xf0\x80\x81\xa1\n",
              m_quotes("\\xc1\\xa1 \\xe0\\x81\\xa1 \\xf0\\x80\\x81\\xa1")},
        // Invisible characters that reorder or hide text: an override to
        // right-to-left, a zero-width space, a line separator.
        Quote{"InvisibleCharacters",
              "4 \u202eabc\u200b\u2028\n",
              m_quotes("\\xe2\\x80\\xaeabc\\xe2\\x80\\x8b\\xe2\\x80\\xa8")},
        // The marks that set a direction without showing: left-to-right,
        // right-to-left and Arabic's; an isolate, its end, an embedding.
        Quote{"DirectionMarks",
              "4 \u200e\u200f\u061c\n",
              m_quotes("\\xe2\\x80\\x8e\\xe2\\x80\\x8f\\xd8\\x9c")},
        Quote{"DirectionIsolates",
              "4 \u2066\u2069\u202a\n",
              m_quotes("\\xe2\\x81\\xa6\\xe2\\x81\\xa9\\xe2\\x80\\xaa")},
        // A backslash is doubled, so that a typed "\x1b" is told from an
        // escaped byte.
        Quote{"Backslash", "4 a\\x1b\n", m_quotes("a\\\\x1b")},
        // Cut with "…" at a character, never inside one or inside an escape:
        // after the message's other bytes, 71 are left for the quote.
        Quote{"LongAnswer",
              "4 " + std::string(600, 'a') + "\n",
              m_quotes(std::string(68, 'a') + "…")},
        Quote{"LongAccentedAnswer",
              "4 " + repeated("é", 600) + "\n",
              m_quotes(repeated("é", 34) + "…")},
        Quote{"LongRunOfControls",
              "4 " + std::string(600, '\x01') + "\n",
              m_quotes(repeated("\\x01", 17) + "…")},
        // The part of the line beyond the C library's buffer, which had
        // already arrived, is read without waiting. Microsoft's runtime
        // shows only its buffer's bytes: Wine's pipes cannot tell what
        // waits in them.
        Quote{"LineBeyondTheBuffer",
              "",
              m_quotes(",3"),
              m_quotes(","),
              {.input_at_start = blanks_up_to_the_comma}}),
    [](const auto& row) { return std::string(row.param.name); });

// The quote never waits for the line's end: what has arrived is shown, and
// the run ends while the input stays open.
TEST(QuotedInput, AnUnendedLineIsQuotedWithoutWaitingForTheRest)
{
    Child child;
    child.read_until("n= ? ");
    child.type("4 abc");
    Outcome outcome = child.finish(false);
    EXPECT_FALSE(outcome.timed_out) << "the program waited for the rest of the line";
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome, m_quotes("abc")));
}

// From a file whose last line has no line end, the quote is what the file
// holds to its end: the read beyond the C library's buffer finds the end.
TEST(QuotedInput, AFilesLastLineIsQuotedToTheFilesEnd)
{
    std::string path = temporary_file();
    std::ofstream(path) << "4 abc";
    Outcome outcome = run("", {.stdin_path = path});
    std::filesystem::remove(path);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_TRUE(message_is(outcome, m_quotes("abc")));
}

}  // namespace
