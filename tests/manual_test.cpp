// The manual pages, English and Hungarian: the same program texts quoted in
// both, lines a terminal shows whole, and groff's layout of them as man
// shows it, with no Hungarian word split. The Windows read-me: an example
// that adds up. The Hungarian documents: positions by their numbers, and
// large numbers grouped.

#include "child.hpp"
#include "manual_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(ManualPages, QuoteTheSameProgramTexts)
{
    std::vector<std::string> english = program_texts(page_lines("legnagyobb.1"));
    std::vector<std::string> hungarian = program_texts(page_lines("legnagyobb.hu.1"));
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english, hungarian);
}

class ManualPage : public ::testing::TestWithParam<const char*> {};

// mandoc's own check of text lines counts bytes after escaping accented
// letters; this one counts letters.
TEST_P(ManualPage, HasNoTextLineOfMoreThan80Letters)
{
    std::vector<std::string> lines = page_lines(GetParam());
    ASSERT_FALSE(lines.empty());
    for (size_t k = 0; k < lines.size(); k++) {
        if (lines[k].starts_with("."))
            continue;  // a macro line
        // UTF-8 continuation bytes are 10xxxxxx; every other byte starts a letter.
        auto letters = std::count_if(lines[k].begin(), lines[k].end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        });
        EXPECT_LE(letters, 80) << GetParam() << ":" << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, ManualPage, ::testing::Values("legnagyobb.1", "legnagyobb.hu.1"),
                         [](const auto& row) {
                             return std::string(row.param) == "legnagyobb.1" ? "English"
                                                                             : "Hungarian";
                         });

// The page as man shows it at a terminal of `width` columns whose locale's
// characters are groff's `device`: groff's plain text, one line each.
std::vector<std::string> rendered(const std::string& page, int width,
                                  const std::string& device = "utf8")
{
    // As man runs it, through nroff: UTF-8 input, the terminals' fallback
    // characters (-mtty-char), and the line's and the title's length;
    // -P-cbou leaves out the escapes of bold and underlined text.
    std::string length = std::to_string(width) + "n";
    std::vector<std::string> groff = {GROFF_PATH,
                                      "-Kutf8",
                                      "-mtty-char",
                                      "-man",
                                      "-T" + device,
                                      "-P-cbou",
                                      "-rLL=" + length,
                                      "-rLT=" + length,
                                      std::string(LEGNAGYOBB_SOURCE_DIR) + "/" + page};
    Outcome outcome = run("", {.command = groff});
    EXPECT_EQ(outcome.status, 0) << page << ": " << outcome.err;
    EXPECT_EQ(outcome.err, "") << page;
    std::vector<std::string> lines;
    std::istringstream text(outcome.out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// In the C locale man lays a page out in ASCII, and in an ISO 8859-2 one
// in Latin-1: a letter or sign that the device lacks (ő, ű, …, the no-break
// space) is drawn as the nearest one it has, with no warning above the page.
TEST_P(ManualPage, LaysOutInASCIIAndLatin1WithoutAWarning)
{
    for (const char* device : {"ascii", "latin1"}) {
        SCOPED_TRACE(device);
        std::vector<std::string> lines = rendered(GetParam(), 80, device);
        bool grouped = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("mint 2 147 483 647") != std::string::npos;
        });
        EXPECT_TRUE(grouped) << GetParam() << ": the message's grouped number lost its spaces";
    }
}

// The arguments of a macro line, as groff splits them: at blanks, but for
// those inside double quotes or escaped ("\ ").
std::vector<std::string> macro_arguments(const std::string& line)
{
    std::vector<std::string> arguments;
    std::string argument;
    bool in_quotes = false;
    bool any = false;
    for (size_t k = line.find(' '); k != std::string::npos && k < line.size(); k++) {
        char c = line[k];
        if (c == '"') {
            in_quotes = !in_quotes;
            any = true;
        } else if (c == ' ' && !in_quotes && (k == 0 || line[k - 1] != '\\')) {
            if (any || !argument.empty())
                arguments.push_back(argument);
            argument.clear();
            any = false;
        } else {
            argument += c;
        }
    }
    if (any || !argument.empty())
        arguments.push_back(argument);
    return arguments;
}

// A prompt or a list's head that the prose quotes (an .RB or .BR line whose
// words run together, as \(lq "n=\ ?\ " \(rq), shows on one line with its
// quotes, as a person reads it, at every width from 40 to 80 columns: a
// break inside "n= ? " would leave "n=" at the end of one line and "?" at
// the start of the next.
TEST_P(ManualPage, ShowsEachQuotedPromptWholeAtEveryWidth)
{
    const std::pair<std::string, std::string> marks[] = {
        {"\\(lq", "\u201C"}, {"\\(rq", "\u201D"}, {"\\(Bq", "\u201E"}};
    std::vector<std::string> prompts;
    for (const std::string& line : page_lines(GetParam())) {
        if (!line.starts_with(".RB ") && !line.starts_with(".BR "))
            continue;
        std::string shown;
        for (const std::string& argument : macro_arguments(line))
            shown += unescaped(argument);
        for (const auto& [mark, character] : marks)
            for (size_t at = shown.find(mark); at != std::string::npos; at = shown.find(mark))
                shown.replace(at, mark.size(), character);
        if (std::regex_search(shown, std::regex("[nmXY]= ")))
            prompts.push_back(shown.substr(0, shown.find_last_not_of(".,;") + 1));
    }
    ASSERT_GE(prompts.size(), 4U) << "the prompts for n and m and the lists' heads";
    for (int width = 40; width <= 80; width++) {
        std::vector<std::string> lines = rendered(GetParam(), width);
        for (const std::string& prompt : prompts)
            EXPECT_TRUE(std::ranges::any_of(
                lines,
                [&](const std::string& line) { return line.find(prompt) != std::string::npos; }))
                << GetParam() << " at " << width << " columns shows \"" << prompt
                << "\" on no line whole";
    }
}

// The length in bytes of the letter at `at` of UTF-8 text, 0 if none is
// there: an ASCII letter, or an accented one of U+00C0 to U+017F, where
// the Hungarian ones are. Quotes and hyphens are not letters.
size_t letter_at(const std::string& text, size_t at)
{
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    if (at >= text.size())
        return 0;
    if (std::isalpha(byte(at)))
        return 1;
    bool accented = byte(at) >= 0xC3 && byte(at) <= 0xC5 && at + 1 < text.size() &&
                    (byte(at + 1) & 0xC0) == 0x80;
    return accented ? 2 : 0;
}

// The word of `text` that ends at `end`, and the one that starts at `start`.
std::string word_before(const std::string& text, size_t end)
{
    size_t start = end;
    for (;;) {
        if (start >= 1 && letter_at(text, start - 1) == 1)
            start -= 1;
        else if (start >= 2 && letter_at(text, start - 2) == 2)
            start -= 2;
        else
            break;
    }
    return text.substr(start, end - start);
}

std::string word_after(const std::string& text, size_t start)
{
    size_t end = start;
    while (size_t length = letter_at(text, end))
        end += length;
    return text.substr(start, end - start);
}

// The words of what a page quotes of the program: its Hungarian, on the
// English page.
std::set<std::string> program_words(const std::string& page)
{
    std::set<std::string> words;
    const std::regex escape(R"(\\(f.|\(..|.))");
    for (const std::string& text : program_texts(page_lines(page))) {
        std::string plain = std::regex_replace(text, escape, " ");
        for (size_t k = 0; k < plain.size();) {
            std::string word = word_after(plain, k);
            if (!word.empty())
                words.insert(word);
            k += word.empty() ? 1 : word.size();
        }
    }
    return words;
}

// A page laid out by groff at a width. Every word of the Hungarian page is
// Hungarian; on the English page, those of the texts that it quotes of the
// program (\% before each keeps groff's English patterns off them).
struct Layout {
    const char* page;
    int width;
    bool all_hungarian;
};

void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.page << " at " << layout.width << " columns";
}

class ManualPageLayout : public ::testing::TestWithParam<Layout> {};

// A line that ends with a hyphen, and the words on either side of it: the
// one that the line ends with and the one that the next line starts with.
// groff shows a hyphen, of the text or of a word it splits, as U+2010, or
// as "-" where man runs it with the terminals' fallback characters.
struct HyphenBreak {
    size_t line;  // the index of the line that ends with the hyphen
    std::string hyphen, before, after;
};

std::vector<HyphenBreak> hyphen_breaks(const std::vector<std::string>& lines)
{
    std::vector<HyphenBreak> breaks;
    for (size_t k = 0; k + 1 < lines.size(); k++) {
        const std::string& line = lines[k];
        for (const std::string hyphen : {"\u2010", "-"}) {
            if (!line.ends_with(hyphen))
                continue;
            const std::string& next = lines[k + 1];
            breaks.push_back(
                {k,
                 hyphen,
                 word_before(line, line.size() - hyphen.size()),
                 word_after(next, std::min(next.find_first_not_of(' '), next.size()))});
            break;
        }
    }
    return breaks;
}

// A break at the page's own hyphen ("X-beli") is one that the page laid
// out 10000 columns wide shows too; any other splits a word.
TEST_P(ManualPageLayout, SplitsNoHungarianWord)
{
    const Layout& layout = GetParam();
    std::vector<std::string> lines = rendered(layout.page, layout.width);
    ASSERT_GT(lines.size(), 100U);
    std::string whole;
    for (const std::string& line : rendered(layout.page, 10000))
        whole += line + "\n";
    std::set<std::string> hungarian = program_words(layout.page);
    ASSERT_TRUE(hungarian.contains("legnagyobb"));
    for (const HyphenBreak& at : hyphen_breaks(lines)) {
        const std::string& line = lines[at.line];
        const std::string& next = lines[at.line + 1];
        const std::string& before = at.before;
        const std::string& after = at.after;
        std::string at_the_pages_hyphen = before;
        at_the_pages_hyphen.append(at.hyphen).append(after);
        if (before.empty() || whole.find(at_the_pages_hyphen) != std::string::npos)
            continue;
        std::string word = before;
        word.append(after);
        if (layout.all_hungarian || hungarian.contains(word))
            ADD_FAILURE() << ::testing::PrintToString(layout) << " splits \"" << word << "\":\n"
                          << line << "\n"
                          << next;
    }
}

// A blank escaped as unbreakable ("n=\ ?\ ", the pause line's
// ".\ .\ .", "2\ 147\ 483\ 647") keeps what it joins on one line and
// as wide as it is written: each such run shows whole.
TEST_P(ManualPageLayout, ShowsUnbreakableTextsWhole)
{
    const Layout& layout = GetParam();
    std::vector<std::string> lines = rendered(layout.page, layout.width);
    std::vector<std::string> runs;  // the page's runs joined by "\ "
    for (const std::string& line : page_lines(layout.page)) {
        std::string run;
        for (size_t k = 0; k <= line.size(); k++) {
            bool escaped = k > 0 && line[k - 1] == '\\';
            if (k < line.size() && line[k] != '"' && (line[k] != ' ' || escaped)) {
                run += line[k];
            } else {
                if (run.find("\\ ") != std::string::npos)
                    runs.push_back(unescaped(run));
                run.clear();
            }
        }
    }
    ASSERT_GE(runs.size(), 3U) << "the two prompts and the pause line";
    for (const std::string& text : runs)
        EXPECT_TRUE(std::any_of(
            lines.begin(),
            lines.end(),
            [&](const std::string& line) { return line.find(text) != std::string::npos; }))
            << ::testing::PrintToString(layout) << " shows \"" << text << "\" on no line whole";
}

// The endings that Hungarian joins with a hyphen to a number, a letter, an
// abbreviation or a name written as code („1-től”, „X-beli”, „MiB-ra”,
// „SIGHUP-ot”, „Ctrl+D-vel”). A line may end at such a hyphen only where
// what follows is a word of its own („Windows-billentyűk”): an ending
// carried to the next line stands there cut off from what it belongs to.
const std::set<std::string> endings = {
    "a",   "e",   "t",   "at",   "et",   "ot",   "öt",   "tat",  "tet",  "s",   "as",  "es",
    "os",  "ös",  "ig",  "ra",   "re",   "ról",  "ről",  "ba",   "be",   "ban", "ben", "ból",
    "ből", "hoz", "hez", "höz",  "nál",  "nél",  "tól",  "től",  "n",    "on",  "en",  "ön",
    "nak", "nek", "val", "vel",  "ként", "ért",  "ul",   "ül",   "ja",   "je",  "ját", "jét",
    "i",   "ai",  "ei",  "beli", "féle", "szor", "szer", "ször", "k",    "ak",  "ek",  "ok",
    "ök",  "ed",  "ad",  "od",   "öd",   "edik", "adik", "odik", "ödik", "vá",  "vé",  "kor"};

// What a line break cuts off at `width` columns: an ending carried to the
// next line, or an option ("-f", "\-f" shown as "-f") that starts a line
// apart from its command.
std::vector<std::string> cut_offs(const char* page, int width)
{
    std::vector<std::string> lines = rendered(page, width);
    std::vector<std::string> found;
    for (const HyphenBreak& at : hyphen_breaks(lines))
        if (!at.before.empty() && endings.contains(at.after))
            found.push_back("the ending \"" + at.after + "\" cut off:\n" + lines[at.line] + "\n" +
                            lines[at.line + 1]);
    const std::regex option(R"(^ *(-|\u2010|\u2212)[A-Za-z])");
    for (size_t k = 1; k < lines.size(); k++)
        if (std::regex_search(lines[k], option))
            found.push_back("an option cut off from its command:\n" + lines[k - 1] + "\n" +
                            lines[k]);
    return found;
}

TEST_P(ManualPageLayout, CutsOffNoEndingAndNoOption)
{
    const Layout& layout = GetParam();
    for (const std::string& cut : cut_offs(layout.page, layout.width))
        ADD_FAILURE() << ::testing::PrintToString(layout) << ": " << cut;
}

INSTANTIATE_TEST_SUITE_P(Pages, ManualPageLayout,
                         ::testing::Values(Layout{"legnagyobb.hu.1", 80, true},
                                           Layout{"legnagyobb.hu.1", 60, true},
                                           Layout{"legnagyobb.1", 80, false},
                                           Layout{"legnagyobb.1", 60, false}),
                         [](const auto& row) {
                             return std::string(row.param.all_hungarian ? "Hungarian" : "English") +
                                    std::to_string(row.param.width);
                         });

// A terminal may be of any width: at none does a line break cut off an
// ending or an option.
TEST_P(ManualPage, CutsOffNoEndingAndNoOptionAtAnyWidth)
{
    for (int width = 40; width <= 120; width++)
        for (const std::string& cut : cut_offs(GetParam(), width))
            ADD_FAILURE() << GetParam() << " at " << width << " columns: " << cut;
}

// The numbers of a list line such as "X= (67,-44,)", or none if the line is
// not one.
std::optional<std::vector<int>> list_numbers(const std::string& line, const std::string& name)
{
    std::string head = name + "= (";
    if (!line.starts_with(head) || !line.ends_with(",)"))
        return std::nullopt;
    std::vector<int> numbers;
    std::istringstream items(line.substr(head.size(), line.size() - head.size() - 1));
    for (std::string item; std::getline(items, item, ',');)
        numbers.push_back(std::stoi(item));
    return numbers;
}

// The sentence after a page's first example, which tells what the run did:
// the numbers it names are the positions that Y lists, the values of X at
// them and the result, which it names last; and the result is the largest
// of those values, as the program finds it.
TEST_P(ManualPage, ExampleSentenceSaysWhatTheRunDid)
{
    std::vector<std::string> lines = section(page_lines(GetParam()), {".SH EXAMPLE", ".SH PÉLDA"});
    auto block_end = std::ranges::find(lines, std::string(".EE"));
    ASSERT_NE(block_end, lines.end()) << "no example";
    std::optional<std::vector<int>> x, y;
    for (auto line = lines.begin(); line != block_end; ++line) {
        std::string shown = std::regex_replace(*line, std::regex(R"(\\-)"), "-");
        x = x ? x : list_numbers(shown, "X");
        y = y ? y : list_numbers(shown, "Y");
    }
    ASSERT_TRUE(x && y) << "the example shows no X and Y lists";
    std::string sentence;
    for (auto line = block_end + 1; line != lines.end(); ++line) {
        if (line->starts_with(".")) {
            if (!sentence.empty())
                break;
            continue;
        }
        sentence += *line + " ";
        if (std::regex_search(*line, std::regex(R"(\.( |$))")))
            break;
    }
    sentence = std::regex_replace(sentence, std::regex(R"(\\-)"), "-");
    sentence = sentence.substr(0, sentence.find(". ") + 1);
    std::vector<int> named;
    const std::regex number(R"((^|[^0-9A-Za-z])(-?[0-9]+))");
    for (auto found = std::sregex_iterator(sentence.begin(), sentence.end(), number);
         found != std::sregex_iterator();
         ++found)
        named.push_back(std::stoi((*found)[2]));
    ASSERT_FALSE(named.empty()) << "no numbers in: " << sentence;
    std::set<int> expected(y->begin(), y->end());
    int largest = (*x)[static_cast<size_t>(y->front())];
    for (int position : *y) {
        expected.insert((*x)[static_cast<size_t>(position)]);
        largest = std::max(largest, (*x)[static_cast<size_t>(position)]);
    }
    expected.insert(largest);
    EXPECT_EQ(std::set<int>(named.begin(), named.end()), expected) << sentence;
    EXPECT_EQ(named.back(), largest) << "the result, named last: " << sentence;
}

// The read-me that the Windows zip carries (OLVASSEL.txt) shows one run in
// its Hungarian part and the same again in its English one, as a Windows
// console shows it, pause line included. Its result must be the largest
// value of X at the positions that Y lists, counted from 0, as the text
// around it explains.
TEST(WindowsReadMe, ItsExampleRunCountsPositionsFrom0)
{
    std::vector<std::string> lines = page_lines("cmake/windows-readme.txt");
    std::vector<std::vector<std::string>> runs;  // the indented blocks from "n= ? " on
    for (size_t k = 0; k < lines.size(); k++) {
        if (!lines[k].starts_with("    n= ? "))
            continue;
        std::vector<std::string> run;
        for (; k < lines.size() && (lines[k].starts_with("    ") || lines[k].empty()); k++)
            run.push_back(lines[k].empty() ? "" : lines[k].substr(4));
        while (!run.empty() && run.back().empty())
            run.pop_back();
        runs.push_back(run);
    }
    ASSERT_EQ(runs.size(), 2U) << "one example run in each language";
    EXPECT_EQ(runs[0], runs[1]);
    const std::vector<std::string>& run = runs[0];
    ASSERT_EQ(run.size(), 7U);
    EXPECT_EQ(run[5], "");
    EXPECT_EQ(run[6], "A bezáráshoz nyomjon meg egy billentyűt . . .");
    ASSERT_TRUE(run[1].starts_with("m= ? ")) << run[1];
    ASSERT_TRUE(run[4].starts_with("a legnagyobb elem")) << run[4];
    std::optional<std::vector<int>> x = list_numbers(run[2], "X");
    std::optional<std::vector<int>> y = list_numbers(run[3], "Y");
    ASSERT_TRUE(x && y) << run[2] << "\n" << run[3];
    EXPECT_EQ(x->size(), std::stoul(run[0].substr(5)));
    EXPECT_EQ(y->size(), std::stoul(run[1].substr(5)));
    ASSERT_FALSE(y->empty());
    int largest = -101;
    for (int position : *y) {
        ASSERT_TRUE(position >= 0 && position < static_cast<int>(x->size())) << position;
        largest = std::max(largest, (*x)[static_cast<size_t>(position)]);
    }
    EXPECT_EQ(run[4], "a legnagyobb elem" + std::to_string(largest));
}

// A Hungarian document, and how it sets apart what it shows as written
// (commands, output, the program's texts) from its own words.
enum class Kind { markdown, manual, text, html };

struct Document {
    const char* path;
    Kind kind;
};

void PrintTo(const Document& document, std::ostream* out)
{
    *out << document.path;
}

// `text` with each span from `open` to `close` taken out, line ends kept,
// so that a span may run over several lines.
std::string without_spans(const std::string& text, const std::string& open,
                          const std::string& close)
{
    std::string kept;
    for (size_t k = 0; k < text.size();) {
        size_t start = text.find(open, k);
        if (start == std::string::npos) {
            kept += text.substr(k);
            break;
        }
        kept += text.substr(k, start - k);
        size_t end = text.find(close, start + open.size());
        end = end == std::string::npos ? text.size() : end + close.size();
        kept += std::string(
            static_cast<size_t>(std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                           text.begin() + static_cast<std::ptrdiff_t>(end),
                                           '\n')),
            '\n');
        k = end;
    }
    return kept;
}

// The document's own words, line by line as in the file (a line that it
// shows as written is left empty): no block of code or output, no manual
// page's macro line (the program's texts are its bold ones), and nothing
// in „…”, in `…` or in a page's \(Bq…\(rq, which quote what is written
// elsewhere as it is written there. The Windows read-me's Hungarian part
// ends where its English one begins; the web page's text is its body's
// before the scripts, without its tags and its <pre> block.
std::vector<std::string> own_words(const Document& document)
{
    std::string text;
    bool shown_as_written = false;
    bool in_body = document.kind != Kind::html;
    for (const std::string& line : page_lines(document.path)) {
        if (document.kind == Kind::text && line.ends_with("for Windows"))
            break;
        if (document.kind == Kind::html && line.starts_with("<script"))
            break;
        if (!in_body) {
            in_body = line == "<body>";
            text += "\n";
            continue;
        }
        bool fence = document.kind == Kind::markdown ? line.starts_with("```")
                     : document.kind == Kind::manual ? line == ".EX" || line == ".EE"
                                                     : false;
        if (fence)
            shown_as_written = !shown_as_written;
        bool own = !fence && !shown_as_written &&
                   !(document.kind == Kind::manual && line.starts_with(".")) &&
                   !(document.kind == Kind::text && line.starts_with("    "));
        text += (own ? line : "") + "\n";
    }
    if (document.kind == Kind::html) {
        text = without_spans(text, "<pre>", "</pre>");
        text = without_spans(text, "<", ">");
        text = std::regex_replace(text, std::regex("&nbsp;"), "\u00A0");
    }
    text = without_spans(text, "\u201E", "\u201D");
    text = without_spans(text, "`", "`");
    text = without_spans(text, "\\(Bq", "\\(rq");
    text = std::regex_replace(text, std::regex(R"(\\[ ~])"), "\u00A0");
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// What a Hungarian document's own words must not hold, and why.
struct Fault {
    const char* pattern;
    const char* instead;
    bool across_lines = false;  // may start on one line and end on the next
};

// Positions count from 0, so an ordinal, which a reader takes from 1,
// names the wrong one.
const Fault faults[] = {
    {R"((^|[ (])[Aa]z? [0-9]+\.([ ,;:)]|$))", "a position by its number: „az 1-es”, not „az 1.”"},
    {R"([0-9]+\. (elem|pozíci))", "a position by its number: „az 1-es pozíció”"},
    {"(első|második|harmadik) (elem|pozíci)", "a position by its number: „a 0-s pozíció”"},
    {"[0-9]{5}", "digits grouped by threes: „2 147 483 647”, with no-break spaces"},
    {"[0-9] [0-9]{3}([^0-9]|$)", "a no-break space between groups of digits, not a blank"},
    {"Ctrl-", "a key chord with +: „Ctrl+D”"},
    {"\"", "Hungarian quotes: „…”"},
    // „1 és 10 között” leaves a pupil unsure whether the ends count.
    {R"([0-9][^ ]* és \\?-?[0-9][^,;.]{0,24}között)",
     "a range by its ends: „1-től 10-ig”, not „1 és 10 között”",
     true},
};

class HungarianDocument : public ::testing::TestWithParam<Document> {};

TEST_P(HungarianDocument, NamesPositionsByNumberAndGroupsLargeNumbers)
{
    std::vector<std::string> lines = own_words(GetParam());
    ASSERT_GT(lines.size(), 20U);
    for (const Fault& fault : faults) {
        const std::regex pattern(fault.pattern);
        for (size_t k = 0; k < lines.size(); k++) {
            // With the next line: a match that starts on this one.
            std::string text = lines[k];
            if (fault.across_lines && k + 1 < lines.size())
                text += " " + lines[k + 1];
            std::smatch match;
            bool found = std::regex_search(text, match, pattern) &&
                         static_cast<size_t>(match.position(0)) < lines[k].size();
            EXPECT_FALSE(found) << GetParam().path << ":" << k + 1 << ": " << fault.instead << "\n"
                                << text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, HungarianDocument,
                         ::testing::Values(Document{"README.hu.md", Kind::markdown},
                                           Document{"legnagyobb.hu.1", Kind::manual},
                                           Document{"cmake/windows-readme.txt", Kind::text},
                                           Document{"web/legnagyobb.html", Kind::html}),
                         [](const auto& row) {
                             switch (row.param.kind) {
                             case Kind::markdown:
                                 return "ReadMe";
                             case Kind::manual:
                                 return "ManualPage";
                             case Kind::text:
                                 return "WindowsReadMe";
                             case Kind::html:
                                 return "Page";
                             }
                             return "";
                         });

// What the Windows Installer package shows a person in Hungarian: the
// refusal of an older version after a newer one, and the Start menu
// shortcut's description. wixl keeps each letter of a table's text in one
// byte of Windows' Central European code page, and makes "?" of a letter
// that the Western one lacks too (ő, ű; both have „ and ”); the texts are
// Hungarian sentences, as careful as the documents' own words.
TEST(WindowsInstaller, ShowsHungarianTextsThatItCanStore)
{
    std::string wxs;
    for (const std::string& line : page_lines("cmake/legnagyobb.wxs"))
        wxs += line + "\n";
    const std::regex shown(R"re((DowngradeErrorMessage|Description)="([^"]*)")re");
    std::vector<std::pair<std::string, std::string>> texts;
    for (auto found = std::sregex_iterator(wxs.begin(), wxs.end(), shown);
         found != std::sregex_iterator();
         ++found)
        if ((*found)[1] == "DowngradeErrorMessage" ||
            (*found)[2].str().find(' ') != std::string::npos)
            texts.emplace_back((*found)[1], (*found)[2]);
    ASSERT_TRUE(std::ranges::any_of(texts, [](const auto& text) {
        return text.first == "DowngradeErrorMessage";
    })) << "no refusal of an older version";
    const std::regex storable("([ -~]|á|é|í|ó|ö|ú|ü|Á|É|Í|Ó|Ö|Ú|Ü|„|”)*");
    const std::regex hungarian_words(R"((^| )(a|az|egy|nem|már|ez|ezt|és)( |[.,]|$))");
    for (const auto& [name, text] : texts) {
        EXPECT_TRUE(std::regex_match(text, storable))
            << name << ": a letter that wixl cannot store: " << text;
        EXPECT_TRUE(std::regex_search(text, hungarian_words))
            << name << ": not Hungarian: " << text;
        for (const Fault& fault : faults)
            EXPECT_FALSE(std::regex_search(text, std::regex(fault.pattern)))
                << name << ": " << fault.instead << "\n"
                << text;
    }
}

}  // namespace
