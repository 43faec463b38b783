// The manual pages, English and Hungarian: the same program texts quoted in
// both, and lines a terminal shows whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> page_lines(const std::string& name)
{
    std::ifstream file(std::string(LEGNAGYOBB_SOURCE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// What a page quotes of the program: the texts in double quotes on a bold
// macro line (.B, .RB, .BR), each tag of a .TP list, and each example
// block. Sorted, so that the two pages' orders of telling may differ.
std::vector<std::string> program_texts(const std::vector<std::string>& lines)
{
    std::vector<std::string> texts;
    for (size_t k = 0; k < lines.size(); k++) {
        const std::string& line = lines[k];
        if (line == ".TP" && k + 1 < lines.size()) {
            texts.push_back(lines[k + 1]);
        } else if (line == ".EX") {
            std::string block;
            for (k++; k < lines.size() && lines[k] != ".EE"; k++)
                block += lines[k] + "\n";
            texts.push_back(block);
        } else if (line.starts_with(".B ") || line.starts_with(".RB ") ||
                   line.starts_with(".BR ")) {
            for (size_t open = line.find('"'); open != std::string::npos;) {
                size_t close = line.find('"', open + 1);
                if (close == std::string::npos)
                    break;
                texts.push_back(line.substr(open + 1, close - open - 1));
                open = line.find('"', close + 1);
            }
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}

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

}  // namespace
