// legnagyobb: asks for two sizes n and m, fills x with n random values from
// -100 to 99 and y with m random positions into x, writes both as lists, and
// last the largest value that x holds at the positions that y lists.

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <limits>
#include <locale>
#include <memory>
#include <string>
#include <string_view>

#include "platform.hpp"

// Unicode's invisible characters that steer how text is drawn: the soft
// hyphen, the bidirectional marks, embeddings, overrides and isolates, the
// zero-width ones, the line and paragraph separators, the byte-order mark,
// the interlinear annotations and the tags. A quote shows their bytes as
// escapes, so that what it shows is what was typed, in the order typed.
// Ranges of code points, first and last, in increasing order.
constexpr std::array<std::array<char32_t, 2>, 9> invisible_characters = {{{0x00AD, 0x00AD},
                                                                          {0x061C, 0x061C},
                                                                          {0x180E, 0x180E},
                                                                          {0x200B, 0x200F},
                                                                          {0x2028, 0x202E},
                                                                          {0x2060, 0x206F},
                                                                          {0xFEFF, 0xFEFF},
                                                                          {0xFFF9, 0xFFFB},
                                                                          {0xE0000, 0xE007F}}};
static_assert(invisible_characters.front()[0] == 0x00AD &&
              invisible_characters.back()[1] == 0xE007F);
static_assert(std::is_sorted(invisible_characters.begin(), invisible_characters.end()));

// The bytes as a terminal may show them, in at most `room` bytes: each
// printable character of valid UTF-8 as it is, every other byte (a control,
// C1's too, a byte of an invalid or overlong sequence, a lone continuation
// byte, an invisible character's) as \xHH, and a backslash as \\, so that
// no input can move the cursor, retitle or clear the terminal. What does not
// fit is cut, at a character, with "…".
static std::string shown_safely(std::string_view bytes, std::size_t room)
{
    std::string shown;
    const std::string_view cut = "…";
    for (std::size_t at = 0; at < bytes.size();) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[at + k]); };
        unsigned char lead = byte(0);
        // A sequence's length by its lead byte, and the code point's least,
        // so that an overlong form is no character.
        std::size_t length = lead < 0x80                    ? 1
                             : lead >= 0xC2 && lead <= 0xDF ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
        char32_t code = length == 1   ? lead
                        : length == 2 ? lead & 0x1FU
                        : length == 3 ? lead & 0x0FU
                                      : lead & 0x07U;
        for (std::size_t k = 1; k < length; k++) {
            if (at + k >= bytes.size() || (byte(k) & 0xC0U) != 0x80) {
                length = 0;
                break;
            }
            code = code << 6 | (byte(k) & 0x3FU);
        }
        constexpr std::array<char32_t, 5> least = {0, 0, 0x80, 0x800, 0x10000};
        bool valid = length > 0 && code >= least[length] && code <= 0x10FFFF &&
                     !(code >= 0xD800 && code <= 0xDFFF);
        bool invisible =
            std::any_of(invisible_characters.begin(),
                        invisible_characters.end(),
                        [&](const auto& range) { return code >= range[0] && code <= range[1]; });
        std::string piece;
        if (!valid || code < 0x20 || (code >= 0x7F && code <= 0x9F) || invisible) {
            length = valid ? length : 1;
            for (std::size_t k = 0; k < length; k++) {
                constexpr std::string_view hex = "0123456789abcdef";
                piece += {'\\', 'x', hex[byte(k) >> 4], hex[byte(k) & 0xFU]};
            }
        } else {
            piece = lead == '\\' ? "\\\\" : std::string(bytes.substr(at, length));
        }
        // The last piece may take the room that the cut mark would.
        bool last = at + length == bytes.size();
        if (shown.size() + piece.size() + (last ? 0 : cut.size()) > room)
            return shown + std::string(cut);
        shown += piece;
        at += length;
    }
    return shown;
}

// A size as Hungarian writes a number: over four digits, in groups of three
// parted by no-break spaces ("2 147 483 647").
static std::string grouped(int size)
{
    std::string digits = std::to_string(size);
    if (digits.size() > 4)
        for (std::size_t end = digits.size(); end > 3; end -= 3)
            digits.insert(end - 3, "\u00a0");
    return digits;
}

// The lists' speed devices. Each gain is in instructions at n = m = 10^6
// against the same program without the device, of 151.6 M in all:
//   echo 1000000 1000000 | valgrind --tool=callgrind build/legnagyobb >/dev/null
// (the release build, g++ 12), or in wall time where the instructions do
// not tell.

// The lists may be gigabytes long, so they are formatted in this block and
// written a block at a time: 1000 M fewer than a stream insertion per value.
// It is static, so that a small stack runs the program too.
static char block[1 << 20];

// a mod n by multiplies, exact for every 32-bit a and n.
constexpr std::uint32_t remainder_by(std::uint32_t a, std::uint32_t n);
// a / 10^4, exact for every 32-bit a.
constexpr std::uint32_t by_ten_thousand(std::uint32_t a);

// The texts come from three tables, made and proved entry by entry after
// main.
// value_text[r]: the value r - 100 and its comma in 8 bytes, its length last.
constexpr int value_room = 8;
extern const std::array<std::array<char, value_room>, 200> value_text;
// lead_text[8 * k] on: k from 0 to 9999, no leading zeros, its length last.
constexpr std::size_t lead_room = 8;
extern const std::array<char, 10000 * lead_room> lead_text;
// group_text[4 * k] on: k from 0 to 9999 as four digits.
constexpr std::size_t group_room = 4;
extern const std::array<char, 10000 * group_room> group_text;

// Bytes that a position and its comma may take: a position is below n, so
// it has at most the ten digits of 2147483647.
constexpr int position_room = 11;

int main()
{
    // The run, in seven steps:
    //   1. the prompts and the two sizes, each checked as it is read;
    //   2. the arrays x and y;
    //   3. the seed, the time just after the sizes were read;
    //   4. x, drawn and written as the X list;
    //   5. y, drawn and written as the Y list;
    //   6. the selection of the largest value at the listed positions;
    //   7. the result line.
    // A size that cannot be used, memory that cannot be had and output that
    // cannot be written each end the run with a message and status 1.
    prepare_the_platform();

    // Where the typing, as a terminal echoes it, has left the cursor since
    // the last prompt. A terminal hands over its input a line at a time, so
    // the line that holds an unread character has been ended, by Enter or
    // by Ctrl-D, which cannot be told apart; Enter is taken.
    Cursor cursor = after_the_prompt;
    // The two sizes, read in step 1.
    int n = 0, m = 0;

    // A message: the program's name, the text and its line end on standard
    // error; the run then ends with status 1. A message that one line of 80
    // columns cannot hold takes two: what is wrong, then what to do.
    const std::string program = "legnagyobb: ";
    auto fail = [&](const std::string& message) {
        write_message(program + message + "\n", cursor);
        return 1;
    };
    // The system's reason for a fault, after it on its line, or on a line of
    // its own where the two would take more than 80 columns, a character
    // each: a reason may be long in some languages.
    auto with_reason = [&](int error, const std::string& fault) {
        std::string reason = std::strerror(error);
        std::string line = program + fault + ": " + reason;
        auto columns = std::count_if(line.begin(), line.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80;
        });
        return fault + (columns <= 80 ? ": " : ":\n") + reason;
    };
    auto write_failed = [&] {
        int error = errno;
        return fail(with_reason(error, "a kimenet írása nem sikerült"));
    };

    // Reads one size, named `name`. Returns an empty text when the size is
    // usable, else the message that says what is wrong and what to type.
    const std::string largest = grouped(INT_MAX);
    const std::string type_a_size = "\nírjon be egy egész számot 1-től " + largest + "-ig";
    // A read that fails sets standard input's error flag, wherever it falls:
    // before, inside or right after the digits. Then the digits read so far
    // are not the number that was typed, and errno tells why.
    const std::string cannot_be_read = " nem olvasható be";
    auto unreadable = [&](const std::string& size) {
        int error = errno;
        return with_reason(error, size + cannot_be_read);
    };
    // Text that is no number is quoted from where the reading stopped, with
    // what the reading took of it (`taken`), to the end of its line: only
    // what has already arrived, as the person may still be typing. The
    // whole message, "legnagyobb: " and each line end as CR LF included,
    // stays within 200 bytes. Where the text stood on the line of n, n was
    // read from its start ("3,5"), and the message says what n became.
    auto not_whole = [&](const std::string& size, const std::string& taken, bool on_the_line_of_n) {
        std::string typed = taken + input_already_arrived(200);
        typed = typed.substr(0, typed.find('\n'));
        if (typed.ends_with('\r'))  // a CR LF line end
            typed.pop_back();
        std::string before = size + " nem egész szám: „";
        std::string after = "”";
        if (on_the_line_of_n)
            after += ", ez az n sorában maradt\naz n értéke " + grouped(n) + " lett";
        after += "; csak számjegyeket írjon be";
        std::string whole = program + before + after + "\n";
        std::size_t room = 200 - whole.size() -
                           static_cast<std::size_t>(std::count(whole.begin(), whole.end(), '\n'));
        return before + shown_safely(typed, room) + after;
    };
    auto read_size = [&](int& size, const std::string& name, bool at_start) -> std::string {
        const std::string of_size = "az " + name + " értéke";
        // Windows tools often begin a text file with a byte-order mark. A
        // UTF-8 one is skipped; a UTF-16 text cannot be read as numbers at
        // all, which is said as such. These bytes can begin no number, so
        // any other input that starts with them is simply not one.
        int next = at_start ? std::cin.peek() : 0;
        if (next == 0xEF || next == 0xFE || next == 0xFF) {
            char mark[3] = {};
            std::cin.read(mark, next == 0xEF ? 3 : 2);
            if (std::ferror(stdin))
                return unreadable(of_size);
            std::string_view read(mark, static_cast<std::size_t>(std::cin.gcount()));
            if (read == "\xFF\xFE" || read == "\xFE\xFF")
                return of_size + cannot_be_read +
                       ": a bemenet UTF-16 kódolású\nmentse a fájlt UTF-8 kódolással "
                       "(Jegyzettömb: Mentés másként, Kódolás: UTF-8)";
            if (read != "\xEF\xBB\xBF")
                return not_whole(of_size, std::string(read), false);
        }
        // After n, the reading stopped at an unread character: the rest of
        // its line, up to its line end, was echoed before m's prompt, which
        // then moved the cursor on.
        bool on_the_line_of_n = cursor == at_a_line_start;
        if (on_the_line_of_n)
            cursor = after_the_prompt;
        // The echo of what was read moves the cursor: to a line's start at
        // a line end, and where the reading stopped before an unread
        // character, whose line was handed over whole; else into the typed
        // line. The line end of n's line was echoed before m's prompt.
        auto echoed = [&](bool to_a_line_end) {
            cursor = !to_a_line_end     ? within_a_typed_line
                     : on_the_line_of_n ? after_the_prompt
                                        : at_a_line_start;
        };
        // White space is skipped as std::ws does, noting the line ends.
        int first = EOF;
        for (; (first = std::cin.peek()) != EOF &&
               std::isspace(static_cast<char>(first), std::cin.getloc());
             std::cin.get()) {
            echoed(first == '\n');
            on_the_line_of_n = on_the_line_of_n && first != '\n';
        }
        if (std::ferror(stdin))
            return unreadable(of_size);
        if (std::cin.eof())
            return of_size + " hiányzik, véget ért a bemenet" + type_a_size;
        // The sign and the digits, as std::cin >> size reads them, but the
        // reading stops at an eleventh digit after the leading zeros: the
        // size is then surely beyond 2 147 483 647, and the rest of the
        // digits, which may never end, is left unread.
        bool negative = first == '-';
        if (first == '+' || first == '-')
            std::cin.get();
        long long value = 0;
        int digits = 0, significant = 0;
        for (int digit = std::cin.peek(); digit >= '0' && digit <= '9' && significant <= 10;
             digit = std::cin.peek()) {
            std::cin.get();
            value = value * 10 + (digit - '0');
            digits++;
            significant += value > 0;
        }
        if (std::ferror(stdin))
            return unreadable(of_size);
        echoed(!std::cin.eof());
        // A sign that no digit follows is the only text that the reading
        // takes and rejects.
        if (digits == 0)
            return not_whole(of_size,
                             negative || first == '+' ? std::string(1, static_cast<char>(first))
                                                      : "",
                             on_the_line_of_n);
        // A terminal's typed line that is longer than the C library's buffer
        // holds the rest of its digits in the terminal, which the shell would
        // read as a command once the run ends: what of that line has already
        // arrived (at most 4096 bytes, a terminal's longest line) goes too.
        if (significant > 10)
            (void)input_already_arrived(4096);
        if (!negative && value > INT_MAX)
            return of_size + " nagyobb, mint " + largest + type_a_size;
        if (negative || value < 1)
            return of_size + " kisebb, mint 1" + type_a_size;
        size = static_cast<int>(value);
        return "";
    };

    // 1. The prompts and the two sizes. Standard output's writer keeps
    // nothing back, so each prompt is shown before its read; one that
    // cannot be shown stops the run: nobody could know what to type.
    auto write_text = [](std::string_view text) { return write_out(text.data(), text.size()); };
    if (!write_text("n= ? "))
        return write_failed();
    if (std::string wrong = read_size(n, "n", true); !wrong.empty())
        return fail(wrong);
    if (!write_text("m= ? "))
        return write_failed();
    if (std::string wrong = read_size(m, "m", false); !wrong.empty())
        return fail(wrong);

    // 2. The arrays. Every entry is written before it is read, so they are
    // left uninitialised; y is released first, on every path. They come
    // from malloc, not new[]: a C++ runtime built without exceptions (the
    // browser's) aborts in new (std::nothrow) when memory runs out, where
    // malloc returns a null pointer on every platform. Where addresses have
    // 32 bits, the bytes of 2^29 ints or more cannot be counted in a
    // ptrdiff_t, so such a size counts as memory that cannot be had.
    auto allocate = [](int count) {
        std::size_t most =
            static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max()) / sizeof(int);
        std::size_t wanted = static_cast<std::size_t>(count);
        return static_cast<int*>(wanted > most ? nullptr : std::malloc(wanted * sizeof(int)));
    };
    auto release = [](int* array) { std::free(array); };
    std::unique_ptr<int[], decltype(release)> x(allocate(n), release);
    std::unique_ptr<int[], decltype(release)> y(x ? allocate(m) : nullptr, release);
    if (!x || !y)
        return fail("nincs elég memória " + grouped(n) + " + " + grouped(m) +
                    " érték tárolásához\nválasszon kisebb méreteket");

    // 3. One seed, the time just after the sizes were read.
    // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the lists are defined by this seed
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // 4. and 5. The lists, written a block at a time. Each write is checked
    // as it goes, so that output that cannot be written stops the run at
    // once.
    char* const block_end = block + bytes_per_write(sizeof block) - 2;  // room kept for ")\n"
    auto spill = [](const char* filled) {
        return write_out(block, static_cast<std::size_t>(filled - block));
    };
    // Writes a position and its comma at `at`, and returns their end: a
    // leading group of one to four digits, one 8-byte copy, then zero, one
    // or two groups of exactly four, one 4-byte copy each. What the leading
    // group's copy takes beyond its digits, the groups and the comma that
    // follow cover, or the next position. The branches are marked for a
    // position of five to eight digits, so that its path runs straight
    // through: 1.0 M fewer.
    auto write_position = [](char* at, std::uint32_t position) {
        std::uint32_t lead = position, middle = 0, low = 0;
        int groups = 0;
        if (position >= 10'000) [[likely]] {
            lead = by_ten_thousand(position);
            low = position - lead * 10'000;
            groups = 1;
        }
        if (lead >= 10'000) [[unlikely]] {
            middle = lead;
            lead = by_ten_thousand(middle);
            middle -= lead * 10'000;
            groups = 2;
        }
        const char* lead_slot = &lead_text[lead_room * lead];
        std::memcpy(at, lead_slot, lead_room);
        at += lead_slot[lead_room - 1];
        if (groups == 2) {
            std::memcpy(at, &group_text[group_room * middle], 4);
            at += 4;
        }
        if (groups >= 1) {
            std::memcpy(at, &group_text[group_room * low], 4);
            at += 4;
        }
        *at = ',';
        return at + 1;
    };

    // 4. x, written as the X list.
    char* put = std::copy_n("X= (", 4, block);
    for (int j = 0; j < n;) {
        // The room is checked once per chunk of values that surely fit, not
        // once per value (21.0 M fewer, with the same for positions); the
        // block is written once fewer than 64 fit.
        if (block_end - put < std::ptrdiff_t{64} * value_room) {
            if (!spill(put))
                return write_failed();
            put = block;
        }
        int chunk_end =
            j + static_cast<int>(std::min<std::ptrdiff_t>(n - j, (block_end - put) / value_room));
        for (; j < chunk_end; j++) {
            // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp): the lists are defined by rand
            std::uint32_t r = remainder_by(static_cast<std::uint32_t>(std::rand()), 200);
            x[j] = static_cast<int>(r) - 100;
            std::memcpy(put, value_text[r].data(), value_room);
            put += value_text[r][value_room - 1];
        }
    }
    if (!spill(std::copy_n(")\n", 2, put)))
        return write_failed();

    // 5. y, written as the Y list, in the same way, but each position one
    // draw late. rand takes a lock, which waits until every store before it
    // is done: the position just drawn would make the next draw wait for
    // its quotients, table reads and stores, while the one drawn before is
    // written as the draw's division goes on: 2.0 M more, yet 0.93 to 0.98
    // of the wall time at n = m = 10^7 and 0.84 to 0.88 at 10^8 into
    // /dev/null, 0.92 and 0.87 into a pipe, medians of 21 and 9 pairs under
    // a load of 30 to 40: PIN=9 bench/pairs [--pipe] 21 10000000 A B.
    put = std::copy_n("Y= (", 4, block);
    const std::uint32_t size_of_x = static_cast<std::uint32_t>(n);
    auto draw_position = [size_of_x] {
        // NOLINTNEXTLINE(cert-msc30-c,cert-msc50-cpp): the lists are defined by rand
        return static_cast<int>(static_cast<std::uint32_t>(std::rand()) % size_of_x);
    };
    y[0] = draw_position();
    for (int j = 1; j < m;) {
        if (block_end - put < std::ptrdiff_t{64} * position_room) {
            if (!spill(put))
                return write_failed();
            put = block;
        }
        // Room is kept for the last position drawn, written after the loop.
        int chunk_end = j + static_cast<int>(std::min<std::ptrdiff_t>(
                                m - j, (block_end - put) / position_room - 1));
        for (; j < chunk_end; j++) {
            y[j] = draw_position();
            put = write_position(put, static_cast<std::uint32_t>(y[j - 1]));
        }
    }
    put = write_position(put, static_cast<std::uint32_t>(y[m - 1]));
    if (!spill(std::copy_n(")\n", 2, put)))
        return write_failed();

    // 6. The selection. Only a strictly greater value replaces max, so ind
    // stays at the first listed position holding it. No value of x exceeds
    // 99: once max is 99 nothing can replace it, and the rest of y need not
    // be read (8.0 M fewer).
    int max = x[y[0]];
    int ind = y[0];
    for (int i = 1; i < m && max < 99; i++) {
        if (x[y[i]] > max) {
            max = x[y[i]];
            ind = y[i];
        }
    }

    // 7. The result, with no line end after it.
    if (!write_text("a legnagyobb elem" + std::to_string(x[ind])))
        return write_failed();
    return 0;
}

// The three tables of texts.

// value_text[r]: the value r - 100 ("-100," to "99,") left-aligned in 8
// bytes, its length in the last. One 8-byte copy per value: 12.1 M fewer
// than std::to_chars.
constexpr std::array<std::array<char, value_room>, 200> value_text = [] {
    std::array<std::array<char, value_room>, 200> text{};
    for (int r = 0; r < 200; r++) {
        int magnitude = r < 100 ? 100 - r : r - 100, length = 0;
        if (r < 100)
            text[r][length++] = '-';
        for (int power = 100; power >= 1; power /= 10)
            if (magnitude >= power || power == 1)
                text[r][length++] = static_cast<char>('0' + magnitude / power % 10);
        text[r][length++] = ',';
        text[r][value_room - 1] = static_cast<char>(length);
    }
    return text;
}();

// A position is one to three groups of four digits, the first less its
// leading zeros: 50.1 M fewer than std::to_chars. The first comes from
// lead_text, the others from group_text, whose slots of 8 and 4 bytes are
// indexed by a scaled address, with no multiply by 5: 2.0 M fewer than one
// table of 5-byte slots, a group's four digits and its length, which gave
// the first's copy from its first digit that is no leading zero.

// lead_text[8 * k] on: k (0 to 9999) with no leading zeros, left-aligned
// in 8 bytes, its length in the last ("0" and 1 to "9999" and 4).
constexpr std::array<char, 10000 * lead_room> lead_text = [] {
    std::array<char, 10000 * lead_room> text{};
    char* at = text.data();  // quicker to evaluate than text[i]
    for (char a = '0'; a <= '9'; a++)
        for (char b = '0'; b <= '9'; b++)
            for (char c = '0'; c <= '9'; c++)
                for (char d = '0'; d <= '9'; d++, at += lead_room) {
                    const char digits[] = {a, b, c, d};
                    int length = a > '0' ? 4 : b > '0' ? 3 : c > '0' ? 2 : 1;
                    std::copy_n(digits + 4 - length, length, at);
                    at[lead_room - 1] = static_cast<char>(length);
                }
    return text;
}();

// group_text[4 * k] on: k (0 to 9999) as four digits, "0000" to "9999".
constexpr std::array<char, 10000 * group_room> group_text = [] {
    std::array<char, 10000 * group_room> text{};
    char* at = text.data();
    for (char a = '0'; a <= '9'; a++)
        for (char b = '0'; b <= '9'; b++)
            for (char c = '0'; c <= '9'; c++)
                for (char d = '0'; d <= '9'; d++, at += group_room)
                    at[0] = a, at[1] = b, at[2] = c, at[3] = d;
    return text;
}();

// a mod n without the processor's division: with M = 2^64 / n rounded up,
// a mod n is the high half of (M * a mod 2^64) * n, exact for every 32-bit
// a and n (Lemire, Kaser and Kurz, "Faster remainder by direct
// computation", 2019); for n = 1, M wraps to 0, and so does the remainder,
// rightly. For the 200 of the values M is a constant: 3.0 M fewer than the
// compiler's own % 200. A draw's remainder by n keeps the division: there
// the reciprocal, worked out once, counted 3.0 M more and measured no
// faster (processor time 0.994 of the division's at n = m = 10^8, median of
// 7 pairs, +-4 %, perf stat -e task-clock). Where the compiler has no
// 128-bit type (MSVC, 32-bit ARM) or addresses have 32 bits (WebAssembly,
// which works out a 128-bit product by a routine), the plain remainder.
constexpr std::uint32_t remainder_by(std::uint32_t a, std::uint32_t n)
{
#if defined(__SIZEOF_INT128__) && SIZE_MAX > UINT32_MAX
    __extension__ using wide = unsigned __int128;
    std::uint64_t reciprocal = ~std::uint64_t{0} / n + 1;
    return static_cast<std::uint32_t>(static_cast<wide>(reciprocal * a) * n >> 64);
#else
    return a % n;
#endif
}

// a / 10^4 by a multiply, exact for every 32-bit a: 3.0 M fewer than the
// division that g++ 12 emits for a / 10'000 in the position's writer.
constexpr std::uint32_t by_ten_thousand(std::uint32_t a)
{
    return static_cast<std::uint32_t>(a * std::uint64_t{3518437209} >> 45);
}

// Proofs, at compile time, of the tables and the arithmetic above.

// Each value's slot read back: its sign and digits, with no leading zero,
// give r - 100, a comma follows them, and the last byte counts them with it.
constexpr bool every_value_text_reads_back()
{
    for (int r = 0; r < 200; r++) {
        const auto& slot = value_text[r];
        int first = slot[0] == '-', at = first, magnitude = 0;
        while (at < value_room - 1 && slot[at] >= '0' && slot[at] <= '9')
            magnitude = magnitude * 10 + (slot[at++] - '0');
        bool leading_zero = at - first > 1 && slot[first] == '0';
        if ((first ? -magnitude : magnitude) != r - 100 || leading_zero || slot[at] != ',' ||
            slot[value_room - 1] != at + 1)
            return false;
    }
    return true;
}
static_assert(every_value_text_reads_back());
static_assert(std::string_view(value_text[0].data(), 5) == "-100," && value_text[0][7] == 5);
static_assert(std::string_view(value_text[100].data(), 2) == "0," && value_text[100][7] == 2);
static_assert(std::string_view(value_text[199].data(), 3) == "99," && value_text[199][7] == 3);
static_assert(value_text[0][7] < value_room);  // the longest text leaves the length its byte

// Each lead's slot read back: its digits, with no leading zero, give k, and
// the last byte counts them; each group's four digits give k.
constexpr bool every_group_reads_back()
{
    const char* lead = lead_text.data();
    const char* group = group_text.data();
    for (int k = 0; k < 10000; k++, lead += lead_room, group += group_room) {
        int at = 0, value = 0;
        while (at < int{lead_room} - 1 && lead[at] >= '0' && lead[at] <= '9')
            value = value * 10 + (lead[at++] - '0');
        bool leading_zero = at > 1 && lead[0] == '0';
        int four = ((group[0] * 10 + group[1]) * 10 + group[2]) * 10 + group[3] - '0' * 1111;
        if (value != k || leading_zero || lead[lead_room - 1] != at || four != k)
            return false;
    }
    return true;
}
static_assert(every_group_reads_back());
static_assert(std::string_view(lead_text.data(), 8) == std::string_view("0\0\0\0\0\0\0\1", 8));
static_assert(std::string_view(&lead_text[lead_room * 9], 8) ==
              std::string_view("9\0\0\0\0\0\0\1", 8));
static_assert(std::string_view(&lead_text[lead_room * 10], 8) ==
              std::string_view("10\0\0\0\0\0\2", 8));
static_assert(std::string_view(&lead_text[lead_room * 9999], 8) ==
              std::string_view("9999\0\0\0\4", 8));
static_assert(std::string_view(group_text.data(), 4) == "0000");
static_assert(std::string_view(&group_text[group_room * 10], 4) == "0010");
static_assert(std::string_view(&group_text[group_room * 9999], 4) == "9999");
// The longest position, ten digits, is a leading group of two and two full
// groups, 2 + 4 + 4 and the comma; the first's copy of 8 bytes fits in it.
static_assert(position_room == 2 + 4 + 4 + 1 && lead_room <= position_room);

// The remainder and the quotient against the processor's own, at the edges
// of a and on a sample of other a, for sizes n at the edges of a group, of
// Windows' generator (32767) and of int.
constexpr bool remainders_are_exact(std::uint32_t n)
{
    std::uint32_t a = 0x9E3779B9U;
    for (std::uint32_t edge : {0U, 1U, n - 1, n, 0x7FFFFFFFU, 0xFFFFFFFFU})
        if (remainder_by(edge, n) != edge % n || by_ten_thousand(edge) != edge / 10'000)
            return false;
    for (int k = 0; k < 1000; k++) {
        a = a * 1664525U + 1013904223U;  // every 32-bit a is reachable
        if (remainder_by(a, n) != a % n || by_ten_thousand(a) != a / 10'000)
            return false;
    }
    return true;
}
static_assert(remainders_are_exact(1) && remainders_are_exact(2) && remainders_are_exact(3) &&
              remainders_are_exact(7) && remainders_are_exact(200) && remainders_are_exact(10'000));
static_assert(remainders_are_exact(32'767) && remainders_are_exact(32'768) &&
              remainders_are_exact(100'000'007) && remainders_are_exact(0x7FFFFFFFU));
static_assert(by_ten_thousand(9'999) == 0 && by_ten_thousand(10'000) == 1 &&
              by_ten_thousand(99'999'999) == 9'999 && by_ten_thousand(100'000'000) == 10'000);
