// The floor for the benchmark's piped runs: the floor with arrays' draws and
// stores, and the program's own bytes written through standard output, a
// pipe enlarged as the program enlarges it, in writes as large as the pipe,
// with no formatting. Called as `floor_pipe X-BYTES REST-BYTES`, the bytes
// of the program's X list and of all that follows it, for the same n and m.
// Each list's draws are shared out among its writes, each share drawn just
// before its write, as the program fills its block before writing it, so
// that the reader drains one write while the next is drawn.

#include "../platform.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

// The bytes that go out: as many as a write takes are filled once, so that
// each write copies real memory, as the program's writes copy its block.
// They go through the program's own writer and in its own write size
// (platform.cpp): a pipe enlarged to 1 MiB where the system allows it and
// written in writes as large as it, else 64 KiB.
static char bytes_out[1 << 20];

// Draws count entries into list with draw, and writes bytes in writes of
// chunk, each after its share of the draws; false when a write fails.
template <typename Draw>
static bool draw_and_write(int* list, int count, long long bytes, std::size_t chunk, Draw draw)
{
    long long writes =
        std::max(1LL, (bytes + static_cast<long long>(chunk) - 1) / static_cast<long long>(chunk));
    int j = 0;
    for (long long k = 1; k <= writes; k++) {
        int share_end = static_cast<int>(count * k / writes);
        for (; j < share_end; j++)
            list[j] = draw();
        long long left = bytes - static_cast<long long>(chunk) * (k - 1);
        if (!write_out(bytes_out,
                       static_cast<std::size_t>(std::min(left, static_cast<long long>(chunk)))))
            return false;
    }
    return true;
}

// A byte count from the command line; 0 when it is none.
static long long byte_count(const char* text)
{
    char* end = nullptr;
    errno = 0;
    long long count = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && errno == 0 ? count : 0;
}

int main(int argc, char** argv)
{
    int n = 0, m = 0;
    long long x_bytes = argc == 3 ? byte_count(argv[1]) : 0;
    long long rest_bytes = argc == 3 ? byte_count(argv[2]) : 0;
    if (x_bytes < 1 || rest_bytes < 1 || !(std::cin >> n >> m) || n < 1 || m < 1)
        return 2;
    std::unique_ptr<int[]> x(new int[n]);
    std::unique_ptr<int[]> y(new int[m]);
    std::size_t chunk = bytes_per_write(sizeof bytes_out);
    std::fill_n(bytes_out, chunk, ',');
    // The program's seed and draws.
    // NOLINTBEGIN(cert-msc30-c,cert-msc50-cpp,cert-msc32-c,cert-msc51-cpp)
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    auto value = [] { return static_cast<int>(static_cast<unsigned>(std::rand()) % 200) - 100; };
    auto position = [n] {
        return static_cast<int>(static_cast<unsigned>(std::rand()) % static_cast<unsigned>(n));
    };
    // NOLINTEND(cert-msc30-c,cert-msc50-cpp,cert-msc32-c,cert-msc51-cpp)
    if (!draw_and_write(x.get(), n, x_bytes, chunk, value) ||
        !draw_and_write(y.get(), m, rest_bytes, chunk, position))
        return 1;
    // The program's own selection, which stops at 99, the largest value.
    int max = x[y[0]];
    for (int i = 1; i < m && max < 99; i++)
        if (x[y[i]] > max)
            max = x[y[i]];
    volatile int sink = max;  // kept from being optimised away
    (void)sink;
    return 0;
}
