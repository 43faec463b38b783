// The manual pages, English and Hungarian: the same program texts quoted in
// both, and lines a terminal shows whole. The Windows read-me: an example
// that adds up.

#include "manual_page.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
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

}  // namespace
