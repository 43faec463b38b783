// One run of a program as a child process: its own standard input, output
// and error, on pipes or on a pseudo-terminal, and its exit status. Plain
// POSIX, so that the child sees exactly the descriptors, limits and
// environment that Options names. The child's locale is only what a test
// gives it: LANG, LANGUAGE and LC_* are not passed on. A child that cannot
// be started as asked throws.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Outcome {
    std::string out;  // standard output; on a terminal, everything it showed
    std::string err;
    int status = -1;  // exit status, or 128 + the signal that ended the run
    bool timed_out = false;
};

struct Options {
    std::vector<std::string> command{};  // what to run; empty: the program under test
    std::vector<std::string> env{};      // added to the environment of the child
    bool terminal = false;               // run on a pseudo-terminal
    std::string stdout_path{};           // standard output to this file, on a terminal too
    bool stdout_appended = false;        // that file kept and written at its end, as >> does
    std::string stdin_path{};            // standard input from this file, not a pipe or terminal
    bool stdin_closed = false;           // start with standard input closed
    bool stdout_closed = false;          // start with standard output closed
    rlim_t address_space = 0;            // RLIMIT_AS in bytes; 0 leaves it alone
    rlim_t file_size = 0;                // RLIMIT_FSIZE in bytes, as ulimit -f sets it
    rlim_t cpu_seconds = 0;              // RLIMIT_CPU; 0 leaves it alone
    rlim_t stack_size = 0;  // RLIMIT_STACK: bytes beyond the arguments and environment; 0: as is
    bool sigpipe_ignored = false;  // as a parent process may leave it
    std::string asan_options{};    // added to ASAN_OPTIONS of the child
    // The program's clock and generator, fixed by the preloaded library
    // (tests/support/fixed_clock.c) of a target that has one; a child that cannot
    // have them throws.
    std::optional<unsigned> second{};  // time() gives this; unset: the real clock
    std::vector<unsigned> draws{};     // rand() gives these in turn, over and over,
                                       // and srand() does nothing; empty: glibc's
    bool sighup_ignored = false;       // as nohup leaves it
    bool stderr_to_pipe = false;       // on a terminal: standard error apart, on a pipe
    int stderr_fd = -1;                // standard error onto this descriptor, shared by runs
    std::string input_at_start{};      // in standard input's pipe before the program starts
    bool stdin_nonblocking = false;    // standard input's pipe set O_NONBLOCK
};

// The environment settings that give the program under test the clock and
// the draws that `options` fix, for a child that does not take Options (a
// terminal's shell); none when it fixes neither.
std::vector<std::string> fixed_clock_settings(const Options& options);

class Child {
public:
    explicit Child(const Options& options = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // Writes to standard input; false once the program has closed it, as a
    // program that has ended has.
    bool type(std::string_view text);
    // Waits until standard output holds `marker`, and returns all of it so far.
    std::string read_until(std::string_view marker);
    // Closes the reading end of standard output, as `| head` does.
    void close_output();
    // Closes the terminal's other side, as a terminal that hangs up does.
    void hang_up();
    // Waits until the program sleeps, waiting for input, after it has read
    // at least `total` bytes from files since it started (Linux's count in
    // /proc/PID/io); returns that count.
    std::uint64_t bytes_read_once_waiting(std::uint64_t total = 0);
    // Closes standard input, unless told not to, and waits for the end.
    Outcome finish(bool close_input = true);
    // Like finish(), but hands standard output to `sink` as it arrives, in
    // chunks, and keeps none of it: for outputs too large to hold.
    Outcome stream(const std::function<void(std::string_view)>& sink, bool close_input = true);

private:
    bool pump(const std::function<void(std::string_view)>* sink = nullptr);

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    bool terminal_ = false;
    bool reaped_ = false;
    bool timed_out_ = false;
    std::string out_text_, err_text_;
};

// Runs to the end with `input` on standard input.
Outcome run(const std::string& input, const Options& options = {});
