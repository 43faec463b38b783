#include "oracle.hpp"

#include "target.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

Generator::Generator(unsigned seed) : microsoft_(target().windows), state_(seed)
{
    if (!microsoft_)
        std::srand(seed);
}

unsigned Generator::next()
{
    if (!microsoft_)
        return static_cast<unsigned>(std::rand());
    // The Microsoft C runtime's generator, as documented: a 32-bit linear
    // congruential step, of which bits 16 to 30 are the result (0..32767).
    state_ = state_ * 214013u + 2531011u;
    return (state_ >> 16) & 0x7fffu;
}

Lists expected_lists(int n, int m, unsigned seed)
{
    Generator generator(seed);
    std::vector<int> x(static_cast<size_t>(n)), y(static_cast<size_t>(m));
    Lists lists{"X= (", "Y= (", "a legnagyobb elem"};
    for (int& value : x) {
        value = static_cast<int>(generator.next() % 200) - 100;
        lists.x_line += std::to_string(value) + ",";
    }
    for (int& position : y) {
        position = static_cast<int>(generator.next() % static_cast<unsigned>(n));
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

std::string piped_output(const Lists& lists)
{
    const std::string& end = target().line_end;
    return "n= ? m= ? " + lists.x_line + end + lists.y_line + end + lists.result;
}

std::string expected_piped_output(int n, int m, unsigned seed)
{
    return piped_output(expected_lists(n, m, seed));
}
