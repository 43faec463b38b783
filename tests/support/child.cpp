#include "child.hpp"

#include "target.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/personality.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

// POSIX asks the program to declare it; glibc does only under _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

// A child that dies while a test still writes to it must fail that test, not
// end the whole test program by SIGPIPE. Children get the default back.
const bool sigpipe_ignored = signal(SIGPIPE, SIG_IGN) != SIG_ERR;

// Everything after fork() and before exec: limits, signals, the program.
[[noreturn]] void exec_child(const Options& options, const std::vector<std::string>& command,
                             std::vector<char*>& envp)
{
    if (options.address_space) {
        rlimit limit{options.address_space, options.address_space};
        setrlimit(RLIMIT_AS, &limit);
    }
    // SIGXFSZ stays at its default, as a shell leaves it, except under
    // Wine: there a Windows program's writes are made in its own process,
    // which would end by that signal, and no Windows program can ignore a
    // POSIX signal. Ignored by the parent, it leaves Wine's write the error.
    if (options.file_size) {
        rlimit limit{options.file_size, options.file_size};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    (void)signal(SIGXFSZ, options.file_size && target().windows ? SIG_IGN : SIG_DFL);
    if (options.cpu_seconds) {
        rlimit limit{options.cpu_seconds, options.cpu_seconds};
        setrlimit(RLIMIT_CPU, &limit);
    }
    // The arguments and the environment start the stack, and count against
    // its limit: each string, and its pointer.
    if (options.stack_size) {
        rlim_t passed = 0;
        for (const std::string& word : command)
            passed += word.size() + 1 + sizeof(char*);
        for (const char* setting : envp)
            passed += (setting ? std::strlen(setting) + 1 : 0) + sizeof(char*);
        rlimit limit{options.stack_size + passed, options.stack_size + passed};
        setrlimit(RLIMIT_STACK, &limit);
    }
    (void)signal(SIGPIPE, options.sigpipe_ignored ? SIG_IGN : SIG_DFL);
    (void)signal(SIGHUP, options.sighup_ignored ? SIG_IGN : SIG_DFL);
    if (options.stderr_fd >= 0)
        dup2(options.stderr_fd, 2);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    // Wine's own start fails now and then, before the program runs, where
    // the address-space layout's randomization has put a mapping at the
    // address of Wine's shared user data; Wine then exits with status 1 and
    // writes nothing. Under Wine the layout stays fixed, which a tmux
    // server started from here passes on too.
    if (target().windows)
        (void)personality(ADDR_NO_RANDOMIZE);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

// ASAN_OPTIONS as this process has them, with `extra` added.
std::string asan_options_with(const std::string& extra)
{
    const char* old = std::getenv("ASAN_OPTIONS");
    return std::string("ASAN_OPTIONS=") + (old ? old : "") + ":" + extra;
}

// Opens the file that `path` names for the child's standard input or
// output; -1 for none.
int open_for_the_child(const std::string& path, int flags)
{
    if (path.empty())
        return -1;
    int file = open(path.c_str(), flags | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    return file;
}

}  // namespace

std::vector<std::string> fixed_clock_settings(const Options& options)
{
    if (!options.second && options.draws.empty())
        return {};
    if (target().preload.empty())
        throw std::runtime_error(target().name + ": no preloaded clock reaches the program");
    std::vector<std::string> settings = target().preload;
    if (options.second)
        settings.push_back("LEGNAGYOBB_TEST_SECOND=" + std::to_string(*options.second));
    if (!options.draws.empty()) {
        std::string draws = "LEGNAGYOBB_TEST_DRAWS=";
        for (unsigned draw : options.draws)
            draws += std::to_string(draw) + ",";
        settings.push_back(draws);
    }
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's runtime wants to come first of the loaded libraries,
    // and the preloaded one comes before it; nothing of the sanitizer's is
    // replaced by it.
    settings.push_back(asan_options_with("verify_asan_link_order=0:" + options.asan_options));
#endif
    return settings;
}

Child::Child(const Options& options)
{
    (void)sigpipe_ignored;
    const std::vector<std::string>& command =
        options.command.empty() ? target().command : options.command;
    std::vector<std::string> env_text;
    for (char** e = environ; *e; e++) {
        std::string_view setting = *e;
        bool locale = setting.starts_with("LANG=") || setting.starts_with("LANGUAGE=") ||
                      setting.starts_with("LC_");
        if (!locale)
            env_text.emplace_back(setting);
    }
    std::vector<std::string> own = options.env;
    if (!options.asan_options.empty())
        own.push_back(asan_options_with(options.asan_options));
    for (const std::string& setting : fixed_clock_settings(options))
        own.push_back(setting);
    // The target's settings, then the test's own, each replacing any entry
    // of the same name.
    const std::vector<std::string>* settings[] = {&target().env, &own};
    for (const std::vector<std::string>* extra : settings)
        for (const std::string& setting : *extra) {
            std::string name = setting.substr(0, setting.find('=') + 1);
            std::erase_if(env_text, [&](const std::string& e) { return e.starts_with(name); });
            env_text.push_back(setting);
        }
    std::vector<char*> envp;
    envp.reserve(env_text.size() + 1);
    for (auto& e : env_text)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int output_file = open_for_the_child(
        options.stdout_path, O_WRONLY | O_CREAT | (options.stdout_appended ? O_APPEND : O_TRUNC));
    int input_file = open_for_the_child(options.stdin_path, O_RDONLY);
    if (options.terminal) {
        int err_pipe[2] = {-1, -1};
        if (options.stderr_to_pipe && pipe2(err_pipe, O_CLOEXEC))
            throw std::runtime_error("pipe failed");
        int master = -1;
        pid_ = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid_ < 0)
            throw std::runtime_error(std::string("no pseudo-terminal: ") + std::strerror(errno));
        if (pid_ == 0) {
            if (options.stderr_to_pipe)
                dup2(err_pipe[1], 2);
            if (output_file >= 0)
                dup2(output_file, 1);
            exec_child(options, command, envp);
        }
        for (int file : {input_file, output_file})
            if (file >= 0)
                close(file);
        if (options.stderr_to_pipe) {
            close(err_pipe[1]);
            err_ = err_pipe[0];
        }
        in_ = out_ = master;
        terminal_ = true;
        return;
    }

    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) || pipe2(err_pipe, O_CLOEXEC))
        throw std::runtime_error("pipe failed");
    // Small enough for the pipe to hold it all at once.
    if (!options.input_at_start.empty() &&
        write(in_pipe[1], options.input_at_start.data(), options.input_at_start.size()) !=
            static_cast<ssize_t>(options.input_at_start.size()))
        throw std::runtime_error("cannot write the input ahead");
    if (options.stdin_nonblocking && fcntl(in_pipe[0], F_SETFL, O_NONBLOCK))
        throw std::runtime_error("cannot make standard input non-blocking");
    pid_ = fork();
    if (pid_ < 0)
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    if (pid_ == 0) {
        dup2(input_file >= 0 ? input_file : in_pipe[0], 0);
        dup2(output_file >= 0 ? output_file : out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        if (options.stdin_closed)
            close(0);
        if (options.stdout_closed)
            close(1);
        exec_child(options, command, envp);
    }
    for (int file : {input_file, output_file})
        if (file >= 0)
            close(file);
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    in_ = in_pipe[1];
    out_ = out_pipe[0];
    err_ = err_pipe[0];
    if (options.stderr_fd >= 0) {
        close(err_);
        err_ = -1;
    }
}

Child::~Child()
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

bool Child::type(std::string_view text)
{
    while (!text.empty()) {
        ssize_t written = write(in_, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;  // the program stopped reading; its outcome tells why
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string Child::read_until(std::string_view marker)
{
    while (out_text_.find(marker) == std::string::npos && pump())
        ;
    return out_text_;
}

void Child::close_output()
{
    close(out_);
    out_ = -1;
}

void Child::hang_up()
{
    close(out_);
    in_ = out_ = -1;
}

std::uint64_t Child::bytes_read_once_waiting(std::uint64_t total)
{
    std::string proc = "/proc/" + std::to_string(pid_);
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        // rchar grows when a read has returned, so a sleep seen after it has
        // reached `total` is a later one: with nothing to write, the wait
        // for more input.
        std::ifstream io(proc + "/io");
        std::uint64_t read = 0;
        for (std::string word; io >> word && word != "rchar:";)
            ;
        io >> read;
        std::ifstream stat_file(proc + "/stat");
        std::string stat((std::istreambuf_iterator<char>(stat_file)), {});
        size_t name_end = stat.rfind(')');  // the state follows the command's name
        bool sleeping = name_end != std::string::npos && stat.compare(name_end, 4, ") S ") == 0;
        if (io && read >= total && sleeping)
            return read;
        if (std::chrono::steady_clock::now() > give_up)
            throw std::runtime_error("the program did not wait for input after reading " +
                                     std::to_string(total) + " bytes; it read " +
                                     std::to_string(read));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

Outcome Child::finish(bool close_input)
{
    return stream(nullptr, close_input);
}

Outcome Child::stream(const std::function<void(std::string_view)>& sink, bool close_input)
{
    if (!terminal_ && close_input && in_ >= 0) {
        close(in_);
        in_ = -1;
    }
    while (pump(sink ? &sink : nullptr))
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
    outcome.status =
        WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return outcome;
}

// Reads whatever the program has written. Returns false once both of its
// outputs have closed, or when it has written nothing for a minute.
bool Child::pump(const std::function<void(std::string_view)>* sink)
{
    pollfd fds[2];
    int count = 0;
    for (int fd : {out_, err_})
        if (fd >= 0)
            fds[count++] = {fd, POLLIN, 0};
    if (count == 0)
        return false;
    int ready = poll(fds, static_cast<nfds_t>(count), 60'000);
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
        if (is_out && sink)
            (*sink)(std::string_view(chunk, static_cast<size_t>(got)));
        else
            (is_out ? out_text_ : err_text_).append(chunk, static_cast<size_t>(got));
    }
    return true;
}

Outcome run(const std::string& input, const Options& options)
{
    Child child(options);
    child.type(input);
    return child.finish();
}
