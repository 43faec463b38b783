// The floor for the benchmark: the work that no version of legnagyobb can
// skip. Reads n and m as the program does, seeds the generator once from
// the clock, and draws n + m numbers from it, writing nothing.

#include <cstdlib>
#include <ctime>
#include <iostream>

int main()
{
    long long n = 0, m = 0;
    if (!(std::cin >> n >> m) || n < 1 || m < 1)
        return 1;
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the program's seed
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (long long j = 0; j < n + m; j++)
        std::rand();  // NOLINT(cert-msc30-c,cert-msc50-cpp): the program's draws
    return 0;
}
