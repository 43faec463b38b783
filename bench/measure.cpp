// Runs one command with standard input from a file and standard output to
// /dev/null, and prints its wall time in seconds and its peak resident
// memory in KiB: "0.123456 81234". Used by bench/run.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure INPUT-FILE COMMAND [ARG...]\n");
        return 2;
    }
    int input = open(argv[1], O_RDONLY);
    int output = open("/dev/null", O_WRONLY);
    if (input < 0 || output < 0) {
        std::perror("measure: open");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(input, 0);
        dup2(output, 1);
        execv(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) < 0) {
        std::perror("measure: run");
        return 2;
    }
    std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "measure: %s did not exit with status 0\n", argv[2]);
        return 1;
    }
    std::printf("%.6f %ld\n", wall.count(), usage.ru_maxrss);
    return 0;
}
