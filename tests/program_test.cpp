// These tests drive the built program as its user does: a child process with
// its own standard input, output and error and its exit status, and a
// pseudo-terminal where the console matters. The expected lists come from
// the platform generator itself, seeded with the second in which the run
// took place.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

const char* const program = LEGNAGYOBB_PATH;

// A child that dies while a test still writes to it must fail that test, not
// end the whole test program by SIGPIPE. Children get the default back.
class IgnoreSigpipe : public ::testing::Environment {
public:
    void SetUp() override { signal(SIGPIPE, SIG_IGN); }
};
::testing::Environment* const ignore_sigpipe =
    ::testing::AddGlobalTestEnvironment(new IgnoreSigpipe);

struct Outcome {
    std::string out;  // standard output; on a terminal, the whole screen
    std::string err;
    int status = -1;  // exit status, or 128 + the signal that ended the run
    bool timed_out = false;
};

struct Options {
    bool terminal = false;         // run on a pseudo-terminal
    std::string stdout_path{};       // standard output to this file, not a pipe
    bool stdin_closed = false;     // start with standard input closed
    bool stdout_closed = false;    // start with standard output closed
    rlim_t address_space = 0;      // RLIMIT_AS in bytes; 0 leaves it alone
    rlim_t file_size = 0;          // RLIMIT_FSIZE in bytes, SIGXFSZ ignored
    std::string asan_options{};      // added to ASAN_OPTIONS of the child
};

// One run of the program. Everything below is plain POSIX so that the child
// sees exactly the descriptors, limits and environment that Options names.
class Child {
public:
    explicit Child(const Options& options = {})
    {
        std::vector<std::string> env_text;
        for (char** e = environ; *e; e++)
            if (options.asan_options.empty() || std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
                env_text.emplace_back(*e);
        if (!options.asan_options.empty()) {
            const char* old = std::getenv("ASAN_OPTIONS");
            env_text.push_back(std::string("ASAN_OPTIONS=") + (old ? old : "") + ":" +
                               options.asan_options);
        }
        std::vector<char*> envp;
        for (auto& e : env_text)
            envp.push_back(e.data());
        envp.push_back(nullptr);

        if (options.terminal) {
            int master = -1;
            pid_ = forkpty(&master, nullptr, nullptr, nullptr);
            if (pid_ == 0)
                exec_child(options, envp);
            in_ = out_ = master;
            terminal_ = true;
            return;
        }

        int in_pipe[2], out_pipe[2], err_pipe[2];
        if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) || pipe2(err_pipe, O_CLOEXEC))
            throw std::runtime_error("pipe failed");
        int file = -1;
        if (!options.stdout_path.empty())
            file = open(options.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in_pipe[0], 0);
            dup2(file >= 0 ? file : out_pipe[1], 1);
            dup2(err_pipe[1], 2);
            if (options.stdin_closed)
                close(0);
            if (options.stdout_closed)
                close(1);
            exec_child(options, envp);
        }
        if (file >= 0)
            close(file);
        close(in_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[1]);
        in_ = in_pipe[1];
        out_ = out_pipe[0];
        err_ = err_pipe[0];
    }

    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    ~Child()
    {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (in_ >= 0 && in_ != out_)
            close(in_);
        if (out_ >= 0)
            close(out_);
        if (err_ >= 0)
            close(err_);
    }

    void type(std::string_view text)
    {
        while (!text.empty()) {
            ssize_t written = write(in_, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                return;  // the program stopped reading; its outcome tells why
            text.remove_prefix(static_cast<size_t>(written));
        }
    }

    // Waits until standard output holds `marker`, and returns all of it so far.
    std::string read_until(std::string_view marker)
    {
        while (out_text_.find(marker) == std::string::npos && pump())
            ;
        return out_text_;
    }

    // Closes the reading end of standard output, as `| head` does.
    void close_output()
    {
        close(out_);
        out_ = -1;
    }

    Outcome finish()
    {
        if (!terminal_ && in_ >= 0) {
            close(in_);
            in_ = -1;
        }
        while (pump())
            ;
        if (timed_out_)
            kill(pid_, SIGKILL);
        int wait_status = 0;
        waitpid(pid_, &wait_status, 0);
        reaped_ = true;
        Outcome outcome;
        outcome.out = out_text_;
        outcome.err = err_text_;
        outcome.timed_out = timed_out_;
        outcome.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                                : 128 + WTERMSIG(wait_status);
        return outcome;
    }

private:
    [[noreturn]] static void exec_child(const Options& options, std::vector<char*>& envp)
    {
        if (options.address_space) {
            rlimit limit{options.address_space, options.address_space};
            setrlimit(RLIMIT_AS, &limit);
        }
        if (options.file_size) {
            rlimit limit{options.file_size, options.file_size};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        }
        signal(SIGPIPE, SIG_DFL);
        char* argv[] = {const_cast<char*>(program), nullptr};
        execve(program, argv, envp.data());
        _exit(127);
    }

    // Reads whatever the program has written. Returns false once both of its
    // outputs have closed, or when it has written nothing for a minute.
    bool pump()
    {
        pollfd fds[2];
        int count = 0;
        for (int fd : {out_, err_})
            if (fd >= 0)
                fds[count++] = {fd, POLLIN, 0};
        if (count == 0)
            return false;
        int ready = poll(fds, count, 60'000);
        if (ready < 0 && errno == EINTR)
            return true;
        if (ready <= 0) {
            timed_out_ = true;
            return false;
        }
        for (int k = 0; k < count; k++) {
            if (!fds[k].revents)
                continue;
            char chunk[65536];
            ssize_t got = read(fds[k].fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            bool is_out = fds[k].fd == out_;
            if (got <= 0) {  // end of file; a terminal reports EIO instead
                close(fds[k].fd);
                (is_out ? out_ : err_) = -1;
                if (is_out && terminal_)
                    in_ = -1;
                continue;
            }
            (is_out ? out_text_ : err_text_).append(chunk, static_cast<size_t>(got));
        }
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    bool terminal_ = false;
    bool reaped_ = false;
    bool timed_out_ = false;
    std::string out_text_, err_text_;
};

Outcome run(const std::string& input, const Options& options = {})
{
    Child child(options);
    child.type(input);
    return child.finish();
}

// What a run seeded with `seed` writes, worked out here from the generator.
struct Lists {
    std::string x_line;  // "X= (...)" without its line end
    std::string y_line;
    std::string result;  // "a legnagyobb elem" and the number
};

Lists expected_lists(int n, int m, unsigned seed)
{
    std::srand(seed);
    std::vector<int> x(static_cast<size_t>(n)), y(static_cast<size_t>(m));
    Lists lists{"X= (", "Y= (", "a legnagyobb elem"};
    for (int& value : x) {
        value = std::rand() % 200 - 100;
        lists.x_line += std::to_string(value) + ",";
    }
    for (int& position : y) {
        position = std::rand() % n;
        lists.y_line += std::to_string(position) + ",";
    }
    lists.x_line += ")";
    lists.y_line += ")";
    int largest = x[static_cast<size_t>(y[0])];
    for (int position : y)
        largest = std::max(largest, x[static_cast<size_t>(position)]);
    lists.result += std::to_string(largest);
    return lists;
}

// What a pipe gets: no echo of the typing, so the prompts share a line.
std::string piped_output(const Lists& lists)
{
    return "n= ? m= ? " + lists.x_line + "\n" + lists.y_line + "\n" + lists.result;
}

std::string expected_piped_output(int n, int m, unsigned seed)
{
    return piped_output(expected_lists(n, m, seed));
}

// Compares outputs that may be too long to print whole.
void expect_same_output(const std::string& actual, const std::string& expected)
{
    EXPECT_EQ(actual.size(), expected.size());
    auto [differs, _] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    size_t from = static_cast<size_t>(std::max<std::ptrdiff_t>(differs - actual.begin() - 40, 0));
    EXPECT_TRUE(actual == expected) << "first difference at byte " << (differs - actual.begin())
                                    << "\n  actual:   ..." << actual.substr(from, 80)
                                    << "\n  expected: ..." << expected.substr(from, 80);
}

// Runs `attempt` until it starts and ends within one clock second, so that
// the program's seed is known; returns that second.
unsigned in_one_second(const std::function<void()>& attempt)
{
    for (int tries = 0; tries < 10; tries++) {
        std::time_t before = std::time(nullptr);
        attempt();
        if (std::time(nullptr) == before)
            return static_cast<unsigned>(before);
    }
    throw std::runtime_error("no run fitted within one second");
}

// ---------------------------------------------------------------------------
// Exact output over a table of sizes.

struct Sizes {
    int n, m;
};

void PrintTo(const Sizes& sizes, std::ostream* os)
{
    *os << "n=" << sizes.n << " m=" << sizes.m;
}

std::string sizes_name(const ::testing::TestParamInfo<Sizes>& info)
{
    std::string name = "n";
    name += std::to_string(info.param.n);
    name += "_m";
    name += std::to_string(info.param.m);
    return name;
}

class ExactOutput : public ::testing::TestWithParam<Sizes> {};

// Runs the program on `input`, which asks for sizes n and m, and compares
// its output with the generator's for the second of the run.
void expect_exact_output(const std::string& input, int n, int m)
{
    Outcome outcome;
    unsigned seed = in_one_second([&] { outcome = run(input); });
    ASSERT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    expect_same_output(outcome.out, expected_piped_output(n, m, seed));
}

TEST_P(ExactOutput, IsWhatTheGeneratorGivesForTheSecondOfTheRun)
{
    auto [n, m] = GetParam();
    expect_exact_output(std::to_string(n) + " " + std::to_string(m) + "\n", n, m);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExactOutput,
                         ::testing::Values(Sizes{1, 1}, Sizes{1, 7}, Sizes{6, 1}, Sizes{3, 3},
                                           Sizes{4, 3}, Sizes{250, 1000}, Sizes{100000, 1},
                                           Sizes{100000, 100000}),
                         sizes_name);

// Positions of nine digits need an n above 10^8. Such a run takes more than
// a second, so its seed is told apart by the first values of its X list.
TEST(ExactOutput, NineDigitPositionsAreWrittenInFull)
{
    const int n = 120'000'000, m = 3000;
    std::time_t before = std::time(nullptr);
    Outcome outcome = run(std::to_string(n) + " " + std::to_string(m));
    std::time_t after = std::time(nullptr);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    std::vector<unsigned> seeds;
    for (std::time_t second = before; second <= after; second++) {
        std::srand(static_cast<unsigned>(second));
        std::string start = "n= ? m= ? X= (";
        for (int k = 0; k < 64; k++)
            start += std::to_string(std::rand() % 200 - 100) + ",";
        if (outcome.out.starts_with(start))
            seeds.push_back(static_cast<unsigned>(second));
    }
    ASSERT_EQ(seeds.size(), 1u) << "seconds whose draws begin the X list";
    Lists lists = expected_lists(n, m, seeds[0]);
    bool nine_digits = false;  // between "(" or "," and the next ","
    for (size_t start = 4, comma; (comma = lists.y_line.find(',', start)) != std::string::npos;
         start = comma + 1)
        nine_digits = nine_digits || comma - start == 9;
    EXPECT_TRUE(nine_digits) << "no position of nine digits drawn";
    expect_same_output(outcome.out, piped_output(lists));
}

TEST(ExactOutput, SameSizesInTheSameSecondGiveTheSameOutput)
{
    Outcome first, second;
    in_one_second([&] {
        Child a, b;
        a.type("30 40\n");
        b.type("30 40\n");
        first = a.finish();
        second = b.finish();
    });
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(second.status, 0);
    EXPECT_NE(first.out.find("a legnagyobb elem"), std::string::npos);
    EXPECT_EQ(first.out, second.out);
}

// ---------------------------------------------------------------------------
// The forms in which the two numbers may be typed.

struct InputForm {
    const char* name;
    std::string input;
    int n, m;
};

void PrintTo(const InputForm& form, std::ostream* os)
{
    *os << ::testing::PrintToString(form.input);
}

class AcceptedInput : public ::testing::TestWithParam<InputForm> {};

TEST_P(AcceptedInput, GivesTheExactOutput)
{
    const InputForm& form = GetParam();
    expect_exact_output(form.input, form.n, form.m);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedInput,
    ::testing::Values(
        InputForm{"OneLine", "4 3", 4, 3},
        InputForm{"TwoLines", "4\n3\n", 4, 3},
        InputForm{"CarriageReturnLineEnds", "4\r\n3\r\n", 4, 3},
        InputForm{"AllKindsOfWhiteSpace", " \t\r\v\f\n5\v\f\t\r\n 2 \n", 5, 2},
        InputForm{"PlusSigns", "+4 +3", 4, 3},
        InputForm{"LeadingZeros", "0005 003", 5, 3},
        InputForm{"TextAfterTheSecondNumber", "4 3 abc\nxyz", 4, 3},
        InputForm{"LetterRightAfterTheSecondNumber", "4 3x", 4, 3},
        InputForm{"FractionAfterTheSecondNumber", "4 3.9", 4, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The console dialogue.

TEST(Dialogue, EachPromptShowsBeforeItsNumberIsRead)
{
    Outcome outcome;
    std::string before_n, before_m;
    unsigned seed = in_one_second([&] {
        Child child;
        before_n = child.read_until("n= ? ");
        child.type("4\n");
        before_m = child.read_until("m= ? ");
        child.type("3\n");
        outcome = child.finish();
    });
    EXPECT_EQ(before_n, "n= ? ");
    EXPECT_EQ(before_m, "n= ? m= ? ");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.out, expected_piped_output(4, 3, seed));
}

TEST(Dialogue, ATerminalShowsTheSampleSessionLayout)
{
    Outcome outcome;
    unsigned seed = in_one_second([&] {
        Child child(Options{.terminal = true});
        child.read_until("n= ? ");
        child.type("4\n");
        child.read_until("m= ? ");
        child.type("3\n");
        outcome = child.finish();
    });
    Lists lists = expected_lists(4, 3, seed);
    EXPECT_EQ(outcome.status, 0);
    // The terminal echoes the typing and turns each line end into \r\n.
    EXPECT_EQ(outcome.out, "n= ? 4\r\nm= ? 3\r\n" + lists.x_line + "\r\n" + lists.y_line +
                               "\r\n" + lists.result);
}

TEST(Dialogue, PipedOutputBeginsWithOneLineOfBothPromptsAndTheXList)
{
    Outcome outcome = run("12 5");
    ASSERT_EQ(outcome.status, 0);
    std::string first_line = outcome.out.substr(0, outcome.out.find('\n'));
    ASSERT_TRUE(first_line.starts_with("n= ? m= ? X= (")) << first_line;
    EXPECT_TRUE(first_line.ends_with(",)")) << first_line;
    EXPECT_EQ(std::count(first_line.begin(), first_line.end(), ','), 12);
    EXPECT_EQ(std::count(outcome.out.begin(), outcome.out.end(), '\n'), 2);
    EXPECT_FALSE(outcome.out.ends_with("\n"));
}

TEST(Dialogue, AClosedPipeEndsTheRunBySigpipe)
{
    Child child;
    child.close_output();
    child.type("1000000 1000000");
    Outcome outcome = child.finish();
    EXPECT_EQ(outcome.status, 128 + SIGPIPE);
}

// ---------------------------------------------------------------------------
// Input the program cannot use.

struct Rejected {
    const char* name;
    std::string input;
    std::string out;     // the prompts written before the run stopped
    std::string reason;  // part of the message on standard error
};

void PrintTo(const Rejected& rejected, std::ostream* os)
{
    *os << ::testing::PrintToString(rejected.input);
}

class RejectedInput : public ::testing::TestWithParam<Rejected> {};

void expect_one_message_line(const Outcome& outcome, const std::string& part)
{
    EXPECT_TRUE(outcome.err.starts_with("legnagyobb: ")) << outcome.err;
    EXPECT_NE(outcome.err.find(part), std::string::npos) << outcome.err;
    EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
    EXPECT_TRUE(outcome.err.ends_with("\n")) << outcome.err;
}

TEST_P(RejectedInput, StopsWithOneMessageLineAndStatus1)
{
    const Rejected& rejected = GetParam();
    Outcome outcome = run(rejected.input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, rejected.out);
    expect_one_message_line(outcome, rejected.reason);
    EXPECT_NE(outcome.err.find("1 és 2147483647 közötti egész szám"), std::string::npos)
        << outcome.err;
}

const std::string only_n = "n= ? ";
const std::string both = "n= ? m= ? ";
const std::string bad_n = "az n értéke ";
const std::string bad_m = "az m értéke ";
const std::string missing = "hiányzik";
const std::string not_whole = "nem egész szám";
const std::string below_1 = "kisebb, mint 1";
const std::string too_big = "nagyobb, mint 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedInput,
    ::testing::Values(
        Rejected{"EmptyInput", "", only_n, bad_n + missing},
        Rejected{"OnlyWhiteSpace", " \n\t\n", only_n, bad_n + missing},
        Rejected{"NoSecondNumber", "5", both, bad_m + missing},
        Rejected{"NoSecondNumberAfterLineEnd", "5\n", both, bad_m + missing},
        Rejected{"Letters", "abc 3", only_n, bad_n + not_whole},
        Rejected{"LoneSign", "+", only_n, bad_n + not_whole},
        Rejected{"SignThenBlank", "- 3 4", only_n, bad_n + not_whole},
        Rejected{"ArabicIndicDigit", "\u0663 2", only_n, bad_n + not_whole},
        Rejected{"FullwidthDigit", "4 \uff13", both, bad_m + not_whole},
        Rejected{"NulByte", std::string("\0 3", 3), only_n, bad_n + not_whole},
        Rejected{"NonTextByte", "\xff", only_n, bad_n + not_whole},
        Rejected{"FractionAsSecondNumber", "3.7 2", both, bad_m + not_whole},
        Rejected{"LetterAsSecondNumber", "5 x", both, bad_m + not_whole},
        Rejected{"ZeroN", "0 5", only_n, bad_n + below_1},
        Rejected{"HexReadsAsZero", "0x10 5", only_n, bad_n + below_1},
        Rejected{"NegativeN", "-5 5", only_n, bad_n + below_1},
        Rejected{"ZeroM", "5 0", both, bad_m + below_1},
        Rejected{"NegativeM", "5 -1", both, bad_m + below_1},
        Rejected{"SmallestIntM", "2147483647 -2147483648", both, bad_m + below_1},
        Rejected{"NOneAboveIntRange", "2147483648 1", only_n, bad_n + too_big},
        Rejected{"NFarAboveIntRange", "99999999999999999999999 1", only_n, bad_n + too_big},
        Rejected{"NOneBelowIntRange", "-2147483649 1", only_n, bad_n + below_1},
        Rejected{"MAboveIntRange", "5 2147483648", both, bad_m + too_big}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RejectedInput, ABadNStopsBeforeTheSecondPrompt)
{
    Child child;
    child.read_until("n= ? ");
    child.type("0\n");
    Outcome outcome = child.finish();  // would hang if m were still awaited
    EXPECT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.out, "n= ? ");
    EXPECT_EQ(outcome.status, 1);
}

// ---------------------------------------------------------------------------
// Memory that cannot be had, output that cannot be written.

class NoMemory : public ::testing::TestWithParam<Sizes> {};

TEST_P(NoMemory, StopsWithAMessageBeforeAnyList)
{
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
    expect_one_message_line(outcome, "az n értéke nem olvasható be: Bad file descriptor");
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
