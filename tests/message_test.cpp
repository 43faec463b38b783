// How messages reach standard error: each a whole line, even when many
// runs share one standard error.

#include "child.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "expect.hpp"

namespace {

// Bad inputs that are rejected as soon as they are read, with no end of
// input needed, and their messages.
struct Bad {
    std::string input;
    std::string message;
};

const std::vector<Bad> bad_inputs = {
    {"abc", "az n értéke nem egész szám; 1 és 2147483647 közötti egész szám kell"},
    {"0\n", "az n értéke kisebb, mint 1; 1 és 2147483647 közötti egész szám kell"},
    {"5 x", "az m értéke nem egész szám; 1 és 2147483647 közötti egész szám kell"},
    {"5 99999999999\n",
     "az m értéke nagyobb, mint 2147483647; 1 és 2147483647 közötti egész szám kell"},
};

// `text` is made of exactly the lines "legnagyobb: " + each of `messages`,
// in any order, each ended by the platform's line end.
::testing::AssertionResult whole_lines(const std::string& text, std::vector<std::string> messages)
{
    std::vector<std::string> lines;
    const std::string& end = target().line_end;
    for (size_t start = 0; start < text.size();) {
        size_t at = text.find(end, start);
        if (at == text.npos)
            return ::testing::AssertionFailure()
                   << "standard error ends without a line end: " << text.substr(start);
        lines.push_back(text.substr(start, at - start));
        start = at + end.size();
    }
    for (std::string& message : messages)
        message.insert(0, "legnagyobb: ");
    std::ranges::sort(lines);
    std::ranges::sort(messages);
    if (lines == messages)
        return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure()
                   << lines.size() << " lines where " << messages.size() << " were expected";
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
    EXPECT_TRUE(whole_lines(text, messages));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SharedStandardError,
                         ::testing::Values(SharedError{"Pipe", false},
                                           SharedError{"FileOpenedForAppending", true}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
