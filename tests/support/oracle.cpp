/*
 * Predicts the program's piped output by replaying its draws: n for the X values, then m for the Y
 * positions. The largest listed value depends on positions drawn after X, so the stream runs the
 * sequence twice, first to collect positions and then to write text. Refills move through x, y,
 * result and done, while expected_lists cuts the joined text back into lines.
 */
#include "oracle.hpp"

#include "target.hpp"

#include <algorithm>
#include <cstdlib>
#include <vector>

Generator::Generator(unsigned seed, const std::vector<unsigned>& draws)
    : microsoft_(target().windows), state_(seed), draws_(draws)
{
    if (!microsoft_ && draws_.empty())
        std::srand(seed);
}

unsigned Generator::next()
{
    if (!draws_.empty()) {
        unsigned draw = draws_[next_draw_];
        next_draw_ = (next_draw_ + 1) % draws_.size();
        return draw;
    }
    if (!microsoft_)
        // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp): the C library's own generator
        return static_cast<unsigned>(std::rand());
    // The Microsoft C runtime's generator, as documented: a 32-bit linear
    // congruential step, of which bits 16 to 30 are the result (0..32767).
    state_ = state_ * 214013U + 2531011U;
    // From seed 1 the state becomes 2745024, and the draw is 41.
    return (state_ >> 16) & 0x7fffU;
}

Lists expected_lists(int n, int m, unsigned seed, const std::vector<unsigned>& draws)
{
    // The piped output, cut at its line ends after the two prompts.
    std::string text =
        expected_piped_output(n, m, seed, draws).substr(std::string("n= ? m= ? ").size());
    const std::string& end = target().line_end;
    // Entries are digits, signs and commas, so the first two line ends found are those closing X
    // and Y.
    size_t x_end = text.find(end);
    size_t y_end = text.find(end, x_end + end.size());
    return Lists{text.substr(0, x_end),
                 text.substr(x_end + end.size(), y_end - x_end - end.size()),
                 text.substr(y_end + end.size())};
}

std::string expected_piped_output(int n, int m, unsigned seed, const std::vector<unsigned>& draws)
{
    PipedOutputStream stream(n, m, seed, draws);
    std::string text;
    while (!stream.at_end())
        text += stream.take(65536);
    return text;
}

PipedOutputStream::PipedOutputStream(int n, int m, unsigned seed,
                                     const std::vector<unsigned>& draws)
    : n_(n), m_(m), seed_(seed), draws_(draws)
{
    {
        // This pass must finish before generator_ is made: on Linux both share the C library's
        // state, and the second seeding rewinds it. With m above 0, n must be positive, being the
        // divisor.
        Generator generator(seed, draws);
        for (int j = 0; j < n; j++)
            generator.next();
        for (int j = 0; j < m; j++) {
            int position = static_cast<int>(generator.next() % static_cast<unsigned>(n));
            listed_.push_back(position);
            longest_position_ =
                std::max(longest_position_, static_cast<int>(std::to_string(position).size()));
        }
    }
    std::sort(listed_.begin(), listed_.end());
    listed_.erase(std::unique(listed_.begin(), listed_.end()), listed_.end());
    generator_.emplace(seed_, draws_);
    pending_ = "n= ? m= ? X= (";
}

std::string_view PipedOutputStream::take(size_t count)
{
    // Dropping or adding text here invalidates the view that the previous call returned, so a
    // caller must use or copy a piece before taking the next.
    if (pending_.size() - read_ < count && part_ != Part::done) {
        pending_.erase(0, read_);
        read_ = 0;
        while (pending_.size() < count && part_ != Part::done)
            refill();
    }
    std::string_view piece = std::string_view(pending_).substr(read_, count);
    read_ += piece.size();
    return piece;
}

void PipedOutputStream::refill()
{
    const std::string& end = target().line_end;
    switch (part_) {
    case Part::x:
        for (int k = 0; k < 8192 && drawn_ < n_; k++, drawn_++) {
            // Values run from -100 to 99: a draw of 9999 gives 99, and 10000 gives -100.
            int value = static_cast<int>(generator_->next() % 200) - 100;
            // Sorted positions without repeats let one cursor keep pace with drawn_; a duplicate
            // left in would stall it.
            if (next_listed_ < listed_.size() && listed_[next_listed_] == drawn_) {
                largest_ = std::max(largest_, value);
                next_listed_++;
            }
            pending_ += std::to_string(value);
            pending_ += ',';
        }
        // Also reached at once when n is 0, giving an empty list. The count restarts because Y
        // shares it.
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
        // With m 0 nothing was listed, so the number is the initial -101.
        pending_ += "a legnagyobb elem" + std::to_string(largest_);
        part_ = Part::done;
        break;
    case Part::done:
        break;
    }
}
