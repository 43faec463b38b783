// The manual pages against the program: every message text that a page
// quotes is in a line that the program writes, and the examples are what
// the program writes for their draws.

#include "child.hpp"
#include "expect.hpp"
#include "manual_page.hpp"
#include "screen.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

class PageMessages : public ::testing::TestWithParam<const char*> {};

// The messages that the pages quote, each provoked: not in a sanitizer
// build, whose allocator stands between the program and the limit on its
// address space.
#if !defined(__SANITIZE_ADDRESS__)

// A run that ends with a message: how it is provoked, and the message.
struct Provoked {
    const char* name;
    std::string input;
    Options options;
    std::string message;  // after "legnagyobb: "
};

const std::vector<Provoked>& provoked()
{
    static const std::vector<Provoked> runs = {
        {"NMissing", "", {}, "az n értéke hiányzik, véget ért a bemenet" + type_a_whole_number},
        {"MMissing", "5", {}, "az m értéke hiányzik, véget ért a bemenet" + type_a_whole_number},
        {"NotWhole", "x", {}, "az n értéke nem egész szám: „x”" + type_digits_only},
        {"MOnTheLineOfN",
         "4,3",
         {},
         "az m értéke nem egész szám: „,3”, ez az n sorában maradt\naz n értéke 4 lett" +
             type_digits_only},
        {"BelowOne", "0", {}, "az n értéke kisebb, mint 1" + type_a_whole_number},
        {"AboveTheLargest",
         "2147483648",
         {},
         "az n értéke nagyobb, mint " + largest_size + type_a_whole_number},
        {"Unreadable",
         "",
         {.stdin_closed = true},
         "az n értéke nem olvasható be: Bad file descriptor"},
        {"Utf16",
         std::string("\xFF\xFE"
                     "4\0 \0"
                     "3\0",
                     8),
         {},
         "az n értéke nem olvasható be: a bemenet UTF-16 kódolású" + save_as_utf8},
        {"NoMemory",
         "1000000000 5",
         {.address_space = rlim_t{1} << 30},
         "nincs elég memória 1\u00a0000\u00a0000\u00a0000 + 5 érték tárolásához\n"
         "válasszon kisebb méreteket"},
        {"OutputFails",
         "4 3",
         {.stdout_path = "/dev/full"},
         "a kimenet írása nem sikerült: No space left on device"},
    };
    return runs;
}

// The program's texts that a page's DIAGNOSTICS section shows in bold: a
// whole .B line, and each quoted text of an .RB or .BR line.
std::vector<std::string> quoted_messages(const std::string& page)
{
    std::vector<std::string> texts;
    for (const std::string& line :
         section(page_lines(page), {".SH DIAGNOSTICS", ".SH DIAGNOSZTIKA"})) {
        if (line.starts_with(".B ")) {
            std::string text = unescaped(line.substr(3));
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            texts.push_back(text);
        } else if (line.starts_with(".RB ") || line.starts_with(".BR ")) {
            for (const std::string& text : quoted(line))
                texts.push_back(text);
        }
    }
    return texts;
}

TEST_P(PageMessages, AreInTheLinesThatTheProgramWrites)
{
    SKIP_ON(target().name != "native",
            "the pages quote texts that every build writes alike; the native build is run");
    std::string written;  // every line of standard error, one after another
    for (const Provoked& run_row : provoked()) {
        SCOPED_TRACE(run_row.name);
        Outcome outcome = run(run_row.input, run_row.options);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_TRUE(message_is(outcome, run_row.message));
        written += outcome.err;
    }
    std::vector<std::string> quoted = quoted_messages(GetParam());
    ASSERT_GE(quoted.size(), 10U) << "the page's DIAGNOSTICS section quotes too little";
    for (const std::string& text : quoted)
        EXPECT_NE(written.find(text), std::string::npos)
            << GetParam() << " quotes \"" << text << "\", which no message holds";
}
#endif

INSTANTIATE_TEST_SUITE_P(Pages, PageMessages, ::testing::Values("legnagyobb.1", "legnagyobb.hu.1"),
                         [](const auto& row) {
                             return std::string(row.param) == "legnagyobb.1" ? "English"
                                                                             : "Hungarian";
                         });

// An example block of a page as a terminal shows it: typed text without
// its bold, and the page's escapes as the characters they stand for.
std::string shown(const std::string& block)
{
    std::string text;
    for (size_t k = 0; k < block.size(); k++) {
        if (block.compare(k, 3, "\\fB") == 0 || block.compare(k, 3, "\\fP") == 0) {
            k += 2;
        } else if (block.compare(k, 2, "\\-") == 0) {
            text += '-';
            k += 1;
        } else if (block.compare(k, 4, "\\(aq") == 0) {
            text += '\'';
            k += 3;
        } else {
            text += block[k];
        }
    }
    return text;
}

// The EXAMPLE section's two blocks: a session at a terminal that types
// "4" and "3", and the same through a pipe. The program, given the draws
// that the lists show (a value v is the draw v + 100, a position p the
// draw p), writes through a pipe what the pipe's block shows after its
// command line; the session shows the same with the typed numbers echoed.
TEST_P(PageMessages, ExamplesAreWhatTheProgramWritesForTheirDraws)
{
    SKIP_ON_WINDOWS("no preloaded generator reaches Microsoft's C runtime under Wine");
    std::vector<std::string> blocks;
    std::vector<std::string> lines = section(page_lines(GetParam()), {".SH EXAMPLE", ".SH PÉLDA"});
    for (const std::string& text : program_texts(lines))
        if (text.starts_with("$ "))
            blocks.push_back(shown(text));
    ASSERT_EQ(blocks.size(), 2U) << "a terminal's session and a pipe's";
    // program_texts sorts: "$ legnagyobb" before "$ printf".
    const std::string session_command = "$ legnagyobb\n";
    const std::string pipe_command = "$ printf '4 3' | legnagyobb\n";
    ASSERT_TRUE(blocks[0].starts_with(session_command)) << blocks[0];
    ASSERT_TRUE(blocks[1].starts_with(pipe_command)) << blocks[1];
    std::string piped = blocks[1].substr(pipe_command.size());
    // The shell's prompt, "$", follows the result line, which has no line end.
    ASSERT_TRUE(piped.ends_with("$\n")) << piped;
    piped.resize(piped.size() - 2);

    // Reads "X= (17,-100,99,-3,)\nY= (1,3,1,)" back into the draws.
    std::vector<unsigned> draws;
    size_t x = piped.find("X= ("), y = piped.find("Y= (");
    ASSERT_TRUE(x != std::string::npos && y != std::string::npos) << piped;
    for (size_t at = x + 4; piped[at] != ')'; at = piped.find(',', at) + 1)
        draws.push_back(static_cast<unsigned>(std::stoi(piped.substr(at)) + 100));
    for (size_t at = y + 4; piped[at] != ')'; at = piped.find(',', at) + 1)
        draws.push_back(static_cast<unsigned>(std::stoi(piped.substr(at))));
    ASSERT_EQ(draws.size(), 7U) << "4 values and 3 positions";

    Outcome through_pipe = run("4 3", {.draws = draws});
    EXPECT_EQ(through_pipe.status, 0);
    EXPECT_TRUE(same_output(through_pipe.out, piped));

    // At a terminal, the typed numbers echo with their line ends.
    std::string session = blocks[0].substr(session_command.size());
    EXPECT_EQ(session, "n= ? 4\nm= ? 3\n" + piped.substr(std::string("n= ? m= ? ").size()) + "$\n");
}

// The sentence of a page that tells which key ends the input at a terminal
// on Linux and on Windows: each key that it names, in a clause that names
// its platform.
struct EndOfInputKeys {
    std::string linux_key;    // as tmux names it: "C-d"
    std::string windows_key;  // "C-z"
};

EndOfInputKeys end_of_input_keys(const std::string& page)
{
    std::string prose;
    for (const std::string& line : page_lines(page))
        if (!line.starts_with("."))
            prose += line + " ";
    EndOfInputKeys keys;
    const std::regex key("Ctrl\\+([A-Z])");
    std::istringstream sentences(prose);
    for (std::string sentence; std::getline(sentences, sentence, '.');) {
        if (sentence.find("Linux") == std::string::npos ||
            sentence.find("Windows") == std::string::npos ||
            std::distance(std::sregex_iterator(sentence.begin(), sentence.end(), key),
                          std::sregex_iterator()) < 2)
            continue;
        std::istringstream clauses(sentence);
        for (std::string clause; std::getline(clauses, clause, ',');) {
            std::smatch named;
            if (!std::regex_search(clause, named, key))
                continue;
            std::string tmux_key = "C-";
            tmux_key += static_cast<char>(std::tolower(named[1].str()[0]));
            if (clause.find("Linux") != std::string::npos)
                keys.linux_key = tmux_key;
            if (clause.find("Windows") != std::string::npos)
                keys.windows_key = tmux_key;
        }
        break;
    }
    return keys;
}

// The key that a page says ends the input at a terminal on Linux ends it
// at the prompt for n: the run stops with the message of an input that
// ends there, as an empty pipe gives it, and no list.
class EndOfInputKey : public ::testing::TestWithParam<const char*> {};

TEST_P(EndOfInputKey, NamedByThePageEndsTheInputAtATerminal)
{
    SKIP_ON_WINDOWS("under Wine a terminal's Ctrl+Z stops Wine itself, by SIGTSTP, before its "
                    "console sees the key");
    EndOfInputKeys keys = end_of_input_keys(GetParam());
    ASSERT_FALSE(keys.linux_key.empty()) << GetParam() << " names no key for Linux";
    ASSERT_FALSE(keys.windows_key.empty()) << GetParam() << " names no key for Windows";
    std::string ended = run("", {}).err;
    ASSERT_FALSE(ended.empty()) << "an empty input gave no message";
    ended.resize(ended.find_last_not_of("\r\n") + 1);
    Screen terminal;
    terminal.wait_for("n= ?");
    terminal.press(keys.linux_key);
    int status = terminal.wait_for_exit();
    std::vector<std::string> screen = terminal.lines();
    EXPECT_EQ(status, 1) << GetParam() << ": the input did not end";
    // The message's lines, each a line of the screen.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = ended.find('\n', start);
        std::string line = ended.substr(start, end - start);
        EXPECT_TRUE(std::ranges::find(screen, line) != screen.end())
            << "no line \"" << line << "\" in " << ::testing::PrintToString(screen);
    }
    EXPECT_FALSE(std::ranges::any_of(screen, [](const std::string& line) {
        return line.find("X= (") != std::string::npos;
    })) << ::testing::PrintToString(screen);
}

INSTANTIATE_TEST_SUITE_P(Pages, EndOfInputKey, ::testing::Values("legnagyobb.1", "legnagyobb.hu.1"),
                         [](const auto& row) {
                             return std::string(row.param) == "legnagyobb.1" ? "English"
                                                                             : "Hungarian";
                         });

}  // namespace
