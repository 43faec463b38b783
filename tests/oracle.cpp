/*
 * Builds the expected output in two ways: as whole strings, with both lists in memory, or piece by
 * piece through a stream that holds only the text not yet taken. Both draw the n values of X first
 * and then the m positions of Y from one seeded generator, so the order of the draws must stay the
 * same in each.
 */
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
        // The remainder 0..199 is shifted to -100..99: a draw of 350 gives 150, then 50.
        value = static_cast<int>(generator.next() % 200) - 100;
        lists.x_line += std::to_string(value) + ",";
    }
    for (int& position : y) {
        position = static_cast<int>(generator.next() % static_cast<unsigned>(n));
        lists.y_line += std::to_string(position) + ",";
    }
    lists.x_line += ")";
    lists.y_line += ")";
    // Needs m to be at least 1, as y[0] is read unconditionally.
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

PipedOutputStream::PipedOutputStream(int n, int m, unsigned seed) : n_(n), m_(m), seed_(seed)
{
    {
        // A first pass skips the X draws to learn which positions Y will name, so that the largest
        // can be found later without storing X. It must finish before generator_ is seeded, since
        // off Windows both share the state of rand().
        Generator generator(seed);
        for (int j = 0; j < n; j++)
            generator.next();
        for (int j = 0; j < m; j++) {
            int position = static_cast<int>(generator.next() % static_cast<unsigned>(n));
            listed_.push_back(position);
            longest_position_ =
                std::max(longest_position_, static_cast<int>(std::to_string(position).size()));
        }
    }
    // refill() walks this list with one index as drawn_ rises, so it must ascend without repeats:
    // 2, 0, 2 becomes 0, 2. A repeated position would stop the index there for good.
    std::sort(listed_.begin(), listed_.end());
    listed_.erase(std::unique(listed_.begin(), listed_.end()), listed_.end());
    generator_.emplace(seed_);
    pending_ = "n= ? m= ? X= (";
}

std::string_view PipedOutputStream::take(size_t count)
{
    if (pending_.size() - read_ < count && part_ != Part::done) {
        pending_.erase(0, read_);
        read_ = 0;
        while (pending_.size() < count && part_ != Part::done)
            refill();
    }
    // The view points into pending_, so a later call that refills invalidates it. It is shorter
    // than count only when the output has run out.
    std::string_view piece = std::string_view(pending_).substr(read_, count);
    read_ += piece.size();
    return piece;
}

void PipedOutputStream::refill()
{
    const std::string& end = target().line_end;
    switch (part_) {
    case Part::x:
        // At most 8192 numbers are added per call; drawn_ carries the place over to the next.
        for (int k = 0; k < 8192 && drawn_ < n_; k++, drawn_++) {
            int value = static_cast<int>(generator_->next() % 200) - 100;
            if (next_listed_ < listed_.size() && listed_[next_listed_] == drawn_) {
                largest_ = std::max(largest_, value);
                next_listed_++;
            }
            pending_ += std::to_string(value);
            pending_ += ',';
        }
        if (drawn_ == n_) {
            pending_ += ")" + end + "Y= (";
            part_ = Part::y;
            drawn_ = 0;
        }
        break;
    case Part::y:
        for (int k = 0; k < 8192 && drawn_ < m_; k++, drawn_++) {
            pending_ += std::to_string(generator_->next() % static_cast<unsigned>(n_));
            pending_ += ',';
        }
        if (drawn_ == m_) {
            pending_ += ")" + end;
            part_ = Part::result;
        }
        break;
    case Part::result:
        pending_ += "a legnagyobb elem" + std::to_string(largest_);
        part_ = Part::done;
        break;
    case Part::done:
        break;
    }
}
