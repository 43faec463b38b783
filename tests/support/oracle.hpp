// What the program must write, worked out from the generator of the platform
// that it runs on, seeded as the program seeds it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The target platform's rand() after srand(seed). On Linux that is the C
// library's own, whose state is global: one Generator at a time. Given
// `draws`, it gives those in turn, over and over, as the preloaded fixed
// generator does (Options::draws).
class Generator {
public:
    explicit Generator(unsigned seed, const std::vector<unsigned>& draws = {});
    unsigned next();

private:
    bool microsoft_;
    unsigned state_;
    std::vector<unsigned> draws_;
    size_t next_draw_ = 0;
};

// What a run seeded with `seed` writes.
struct Lists {
    std::string x_line;  // "X= (...)" without its line end
    std::string y_line;
    std::string result;  // "a legnagyobb elem" and the number
};

Lists expected_lists(int n, int m, unsigned seed, const std::vector<unsigned>& draws = {});

// What a pipe gets: no echo of the typing, so the prompts share a line.
std::string expected_piped_output(int n, int m, unsigned seed,
                                  const std::vector<unsigned>& draws = {});

// What a pipe gets, made a piece at a time, so that lists of gigabytes are
// never held whole; expected_piped_output takes it all. Before the first
// piece it draws the whole sequence once, to learn the positions that y
// lists.
class PipedOutputStream {
public:
    PipedOutputStream(int n, int m, unsigned seed, const std::vector<unsigned>& draws = {});
    // The next `count` bytes of the output, or fewer where it ends.
    std::string_view take(size_t count);
    bool at_end() const { return part_ == Part::done && read_ == pending_.size(); }
    int longest_position() const { return longest_position_; }  // in digits

private:
    enum class Part { x, y, result, done };
    void refill();

    int n_, m_;
    unsigned seed_;
    std::vector<unsigned> draws_;
    Part part_ = Part::x;
    int drawn_ = 0;            // entries of the current list so far
    std::vector<int> listed_;  // the positions that y lists, sorted, once each
    size_t next_listed_ = 0;
    int largest_ = -101;
    int longest_position_ = 0;
    std::optional<Generator> generator_;
    std::string pending_;
    size_t read_ = 0;
};
