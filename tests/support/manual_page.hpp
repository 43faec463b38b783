// The manual pages as the tests read them: their lines, the texts that they
// quote of the program, and their sections.
#pragma once

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// The lines of a file of the source tree.
inline std::vector<std::string> page_lines(const std::string& name)
{
    std::ifstream file(std::string(LEGNAGYOBB_SOURCE_DIR) + "/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The lines of a page's section, from after its .SH line to the next one;
// the first section whose heading is one of `headings`.
inline std::vector<std::string> section(const std::vector<std::string>& lines,
                                        const std::vector<std::string>& headings)
{
    auto start = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::find(headings.begin(), headings.end(), line) != headings.end();
    });
    if (start == lines.end())
        return {};
    auto end = std::find_if(
        start + 1, lines.end(), [](const std::string& line) { return line.starts_with(".SH "); });
    return {start + 1, end};
}

// A page's text as a reader sees it: the escapes that keep a word whole
// (\%) or a blank unbreakable (\ ) taken out, and a minus (\-) as the
// terminals show it.
inline std::string unescaped(const std::string& text)
{
    std::string shown;
    for (size_t k = 0; k < text.size(); k++) {
        if (text.compare(k, 2, "\\%") == 0) {
            k++;
        } else if (text.compare(k, 2, "\\ ") == 0) {
            shown += ' ';
            k++;
        } else if (text.compare(k, 2, "\\-") == 0) {
            shown += '-';
            k++;
        } else {
            shown += text[k];
        }
    }
    return shown;
}

// The texts in double quotes on a line, in order, unescaped.
inline std::vector<std::string> quoted(const std::string& line)
{
    std::vector<std::string> texts;
    for (size_t open = line.find('"'); open != std::string::npos;) {
        size_t close = line.find('"', open + 1);
        if (close == std::string::npos)
            break;
        texts.push_back(unescaped(line.substr(open + 1, close - open - 1)));
        open = line.find('"', close + 1);
    }
    return texts;
}

// What a page quotes of the program: the texts in double quotes on a bold
// macro line (.B, .RB, .BR), each tag of a .TP list, and each example
// block. Sorted, so that the two pages' orders of telling may differ.
inline std::vector<std::string> program_texts(const std::vector<std::string>& lines)
{
    std::vector<std::string> texts;
    for (size_t k = 0; k < lines.size(); k++) {
        const std::string& line = lines[k];
        if (line == ".TP" && k + 1 < lines.size()) {
            texts.push_back(unescaped(lines[k + 1]));
        } else if (line == ".EX") {
            std::string block;
            for (k++; k < lines.size() && lines[k] != ".EE"; k++)
                block += lines[k] + "\n";
            texts.push_back(block);
        } else if (line.starts_with(".B ") || line.starts_with(".RB ") ||
                   line.starts_with(".BR ")) {
            for (const std::string& text : quoted(line))
                texts.push_back(text);
        }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
}
