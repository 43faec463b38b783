// Runs one command with standard input from a file and standard output to
// /dev/null, or with --pipe into a pipe that `cat >/dev/null` drains, and
// prints the wall time in seconds until both have ended and the command's
// peak resident memory in KiB: "0.123456 81234". Used by bench/run.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    bool through_pipe = argc > 1 && std::strcmp(argv[1], "--pipe") == 0;
    argv += through_pipe;
    argc -= through_pipe;
    if (argc < 3) {
        (void)std::fprintf(stderr, "usage: measure [--pipe] INPUT-FILE COMMAND [ARG...]\n");
        return 2;
    }
    int input = open(argv[1], O_RDONLY);
    int null_output = open("/dev/null", O_WRONLY);
    if (input < 0 || null_output < 0) {
        std::perror("measure: open");
        return 2;
    }
    int output = null_output;
    int pipe_ends[2] = {-1, -1};
    if (through_pipe) {
        if (pipe(pipe_ends) != 0) {
            std::perror("measure: pipe");
            return 2;
        }
        output = pipe_ends[1];
    }

    auto start = std::chrono::steady_clock::now();
    pid_t drain = -1;
    if (through_pipe) {
        drain = fork();
        if (drain == 0) {
            dup2(pipe_ends[0], 0);
            dup2(null_output, 1);
            close(pipe_ends[0]);
            close(pipe_ends[1]);
            execlp("cat", "cat", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(input, 0);
        dup2(output, 1);
        if (through_pipe) {
            close(pipe_ends[0]);
            close(pipe_ends[1]);
        }
        execv(argv[2], argv + 2);
        _exit(127);
    }
    if (through_pipe) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        std::perror("measure: run");
        return 2;
    }
    int drain_status = 0;
    if (through_pipe && (drain < 0 || waitpid(drain, &drain_status, 0) < 0)) {
        std::perror("measure: cat");
        return 2;
    }
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        (void)std::fprintf(stderr, "measure: %s did not exit with status 0\n", argv[2]);
        return 1;
    }
    std::printf("%.6f %ld\n", wall.count(), usage.ru_maxrss);
    return 0;
}
