// The second floor for the benchmark: the floor's draws, stored as the
// program stores them. Reads n and m, creates x and y, seeds the generator
// once from the clock, draws every entry into its array, selects the
// largest listed value, and writes nothing. What it costs beyond the plain
// floor is the page faults of the two arrays, which no version can skip.

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>

int main()
{
    int n = 0, m = 0;
    if (!(std::cin >> n >> m) || n < 1 || m < 1)
        return 1;
    std::unique_ptr<int[]> x(new int[n]);
    std::unique_ptr<int[]> y(new int[m]);
    // The program's seed and draws.
    // NOLINTBEGIN(cert-msc30-c,cert-msc50-cpp,cert-msc32-c,cert-msc51-cpp)
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int j = 0; j < n; j++)
        x[j] = static_cast<int>(static_cast<unsigned>(std::rand()) % 200) - 100;
    for (int j = 0; j < m; j++)
        y[j] = static_cast<int>(static_cast<unsigned>(std::rand()) % static_cast<unsigned>(n));
    // NOLINTEND(cert-msc30-c,cert-msc50-cpp,cert-msc32-c,cert-msc51-cpp)
    // The program's own selection, which stops at 99, the largest value.
    int max = x[y[0]];
    for (int i = 1; i < m && max < 99; i++)
        if (x[y[i]] > max)
            max = x[y[i]];
    // Kept from being optimised away, yet not written anywhere.
    volatile int sink = max;
    (void)sink;
    return 0;
}
