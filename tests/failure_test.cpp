// Memory that cannot be had, input that cannot be read, output that cannot
// be written.

#include "child.hpp"
#include "expect.hpp"
#include "oracle.hpp"
#include "sizes.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

class NoMemory : public ::testing::TestWithParam<Sizes> {};

TEST_P(NoMemory, StopsWithAMessageBeforeAnyList)
{
    SKIP_ON_WINDOWS("an address-space limit has no counterpart that Wine passes on");
    auto [n, m] = GetParam();
    Options options;
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reserves far more address space than any limit allows;
    // its own cap on one allocation stands in for the limit.
    options.asan_options = "allocator_may_return_null=1:max_allocation_size_mb=1024";
#else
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
    expect_one_message_line(outcome, "nincs elég memória " + std::to_string(n) + " + " +
                                         std::to_string(m) + " érték tárolásához");
}

INSTANTIATE_TEST_SUITE_P(Sizes, NoMemory,
                         ::testing::Values(Sizes{1000000000, 1}, Sizes{1, 1000000000}),
                         sizes_name);

TEST(OutputFailure, AFullDeviceGivesAMessageAndStatus1)
{
    Outcome outcome = run("5000 5000", Options{.stdout_path = "/dev/full"});
    EXPECT_EQ(outcome.status, 1);
    expect_one_message_line(outcome, "a kimenet írása nem sikerült");
}

TEST(OutputFailure, AClosedStandardOutputGivesAMessageAndStatus1)
{
    Outcome outcome = run("5 5", Options{.stdout_closed = true});
    EXPECT_EQ(outcome.status, 1);
    expect_one_message_line(outcome, "a kimenet írása nem sikerült");
}

TEST(InputFailure, AnUnreadableStandardInputGivesAMessageAndStatus1)
{
    Outcome outcome = run("", Options{.stdin_closed = true});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "n= ? ");
    // The reason is the C runtime's own text: glibc names the closed
    // descriptor, Microsoft's runtime (under Wine) an invalid argument.
    expect_one_message_line(outcome, target().windows
                                         ? "az n értéke nem olvasható be: Invalid argument"
                                         : "az n értéke nem olvasható be: Bad file descriptor");
}

// Only the last byte of the result line fails to reach the file: the run
// must still notice it at its final flush.
TEST(OutputFailure, ALostLastByteIsNoticedAtTheEnd)
{
    std::string path = (std::filesystem::temp_directory_path() / "legnagyobb-XXXXXX").string();
    int fd = mkstemp(path.data());
    ASSERT_GE(fd, 0);
    close(fd);
    std::string expected;
    Outcome outcome;
    // The limit needs the output's length before the run: it is worked out
    // for the current second, and the run counts only if it stays in it.
    in_one_second([&] {
        expected = expected_piped_output(3, 2, static_cast<unsigned>(std::time(nullptr)));
        outcome = run("3 2", Options{.stdout_path = path, .file_size = expected.size() - 1});
    });
    std::string written;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            written.append(chunk, got);
        std::fclose(file);
    }
    unlink(path.c_str());
    EXPECT_EQ(written, expected.substr(0, expected.size() - 1));
    EXPECT_EQ(outcome.status, 1);
    expect_one_message_line(outcome, "a kimenet írása nem sikerült");
}

}  // namespace
