// What the program must write, worked out from the generator of the platform
// that it runs on, seeded as the program seeds it.
#pragma once

#include <string>

// The target platform's rand() after srand(seed). On Linux that is the C
// library's own, whose state is global: one Generator at a time.
class Generator {
public:
    explicit Generator(unsigned seed);
    unsigned next();

private:
    bool microsoft_;
    unsigned state_;
};

// What a run seeded with `seed` writes.
struct Lists {
    std::string x_line;  // "X= (...)" without its line end
    std::string y_line;
    std::string result;  // "a legnagyobb elem" and the number
};

Lists expected_lists(int n, int m, unsigned seed);

// What a pipe gets: no echo of the typing, so the prompts share a line.
std::string piped_output(const Lists& lists);
std::string expected_piped_output(int n, int m, unsigned seed);
