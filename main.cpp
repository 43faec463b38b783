// legnagyobb: asks for two sizes n and m, fills x with n random values from
// -100 to 99 and y with m random positions into x, writes both as lists, and
// last the largest value that x holds at the positions that y lists.

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <new>
#include <string>

// The one piece of platform code: how a message reaches standard error.
// The messages are UTF-8. A Windows console shows bytes in its own code page
// (852 on a Hungarian PC), which garbles every accented letter, so there the
// line goes to the console as UTF-16 through the console API. A file or a
// pipe gets the UTF-8 bytes, as on every other platform.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

static bool write_to_console(const std::string& line)
{
    HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    // UTF-16 never takes more code units than UTF-8 takes bytes.
    std::wstring wide(line.size(), L'\0');
    int length = MultiByteToWideChar(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                     wide.data(), static_cast<int>(wide.size()));
    if (length <= 0)
        return false;  // not UTF-8 after all: the bytes go out as they are
    wide.resize(static_cast<std::size_t>(length));
    wide += L"\r\n";
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}
#else
static bool write_to_console(const std::string&)
{
    return false;  // a POSIX terminal takes the UTF-8 bytes as they are
}
#endif

int main()
{
    auto fail = [](const std::string& message) {
        std::string line = "legnagyobb: " + message;
        if (!write_to_console(line))
            std::cerr << line << '\n';
        return 1;
    };

    // Writes the prompt, makes it visible, and reads one size. Returns an
    // empty text when the size is usable, else what is wrong with it.
    const std::string accepted = "; 1 és 2147483647 közötti egész szám kell";
    auto read_size = [&](const char* prompt, int& size) -> std::string {
        std::cout << prompt << std::flush;
        std::cin >> std::ws;
        if (std::ferror(stdin))
            return std::string("nem olvasható be: ") + std::strerror(errno);
        if (std::cin.eof())
            return "hiányzik, véget ért a bemenet" + accepted;
        std::cin >> size;
        // On overflow the stream fails and holds the nearest limit.
        if (std::cin.fail() && size == INT_MAX)
            return "nagyobb, mint 2147483647" + accepted;
        if (std::cin.fail() && size == INT_MIN)
            return "kisebb, mint 1" + accepted;
        if (std::cin.fail())
            return "nem egész szám" + accepted;
        if (size < 1)
            return "kisebb, mint 1" + accepted;
        return "";
    };

    int n = 0;
    if (std::string wrong = read_size("n= ? ", n); !wrong.empty())
        return fail("az n értéke " + wrong);
    int m = 0;
    if (std::string wrong = read_size("m= ? ", m); !wrong.empty())
        return fail("az m értéke " + wrong);

    // Every entry is written before it is read, so the arrays are left
    // uninitialised; released in reverse order, y first, on every path.
    std::unique_ptr<int[]> x(new (std::nothrow) int[n]);
    std::unique_ptr<int[]> y(x ? new (std::nothrow) int[m] : nullptr);
    if (!x || !y)
        return fail("nincs elég memória " + std::to_string(n) + " + " +
                    std::to_string(m) + " érték tárolásához");

    auto write_failed = [&] {
        return fail(std::string("a kimenet írása nem sikerült: ") +
                    std::strerror(errno));
    };

    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The lists may be gigabytes long. They are formatted into a block that
    // goes to the stream whenever it runs low: far cheaper per value than a
    // stream insertion each. The write position `put` is only ever passed by
    // value, so that it stays in a register across the calls of rand().
    char block[1 << 16];
    char* const block_end = block + sizeof block;
    auto spill = [&block](char* put) {
        std::cout.write(block, put - block);
        return block;
    };
    auto end_list = [] {
        std::cout << ")\n" << std::flush;
        return bool(std::cout);
    };

    // A value of x is one of 200 numbers. Their texts, each with its comma,
    // are made at compile time in 8-byte slots whose last byte holds the
    // length, so writing a value is one 8-byte copy and one add.
    static constexpr auto value_text = [] {
        std::array<std::array<char, 8>, 200> text{};
        for (int r = 0; r < 200; r++) {
            int value = r - 100, length = 0;
            if (value < 0)
                text[r][length++] = '-';
            unsigned magnitude = static_cast<unsigned>(value < 0 ? -value : value);
            if (magnitude >= 100)
                text[r][length++] = '1';
            if (magnitude >= 10)
                text[r][length++] = static_cast<char>('0' + magnitude / 10 % 10);
            text[r][length++] = static_cast<char>('0' + magnitude % 10);
            text[r][length++] = ',';
            text[r][7] = static_cast<char>(length);
        }
        return text;
    }();

    char* put = block;
    std::cout << "X= (";
    for (int j = 0; j < n;) {
        // The room is checked once per chunk of values that surely fit, not
        // once per value, which saves a compare and a branch per value. A
        // value touches at most 8 bytes; the block is spilled once fewer than
        // 64 more would fit.
        if (block_end - put < 64 * 8)
            put = spill(put);
        int chunk_end = j + static_cast<int>(std::min<std::ptrdiff_t>(n - j, (block_end - put) / 8));
        for (; j < chunk_end; j++) {
            // rand() is never negative: an unsigned remainder needs no sign fix-up.
            unsigned r = static_cast<unsigned>(std::rand()) % 200;
            x[j] = static_cast<int>(r) - 100;
            std::memcpy(put, value_text[r].data(), 8);
            put += value_text[r][7];
        }
    }
    put = spill(put);
    if (!end_list())
        return write_failed();

    // A position has up to ten digits: a leading group of one to four digits,
    // then zero, one or two groups of exactly four. Both kinds of group come
    // from tables made at compile time, so a position is at most three 4-byte
    // copies, chosen by two comparisons: fewer steps than a loop over its
    // digit groups, and no table to build at start.
    static constexpr auto full_group = [] {  // "0000" to "9999"
        std::array<std::array<char, 4>, 10000> text{};
        for (unsigned k = 0; k < 10000; k++)
            for (unsigned d = 0, rest = k; d < 4; d++, rest /= 10)
                text[k][3 - d] = static_cast<char>('0' + rest % 10);
        return text;
    }();
    // "0" to "9999" without leading zeros, left-aligned, and their lengths.
    static constexpr auto leading_length = [] {
        std::array<unsigned char, 10000> length{};
        for (unsigned k = 0; k < 10000; k++)
            length[k] = k < 10 ? 1 : k < 100 ? 2 : k < 1000 ? 3 : 4;
        return length;
    }();
    static constexpr auto leading_group = [] {
        std::array<std::array<char, 4>, 10000> text{};
        for (unsigned k = 0; k < 10000; k++) {
            // Digits written from the last, with few steps per digit: clang
            // bounds the steps of a compile-time evaluation.
            unsigned length = leading_length[k];
            char* digits = text[k].data();
            for (unsigned rest = k; length > 0; rest /= 10)
                digits[--length] = static_cast<char>('0' + rest % 10);
        }
        return text;
    }();
    // Indexes are size_t, which saves a widening per table look-up.
    auto write_position = [](char* put, std::size_t position) {
        std::size_t lead = position, middle = 0, low = 0;
        int groups = 0;
        if (position >= 100'000'000) {
            lead = position / 100'000'000;
            middle = position / 10'000 % 10'000;
            low = position % 10'000;
            groups = 2;
        } else if (position >= 10'000) {
            lead = position / 10'000;
            low = position % 10'000;
            groups = 1;
        }
        std::memcpy(put, leading_group[lead].data(), 4);
        put += leading_length[lead];
        if (groups == 2) {
            std::memcpy(put, full_group[middle].data(), 4);
            put += 4;
        }
        if (groups >= 1) {
            std::memcpy(put, full_group[low].data(), 4);
            put += 4;
        }
        *put = ',';
        return put + 1;
    };

    std::cout << "Y= (";
    const unsigned size_of_x = static_cast<unsigned>(n);
    for (int j = 0; j < m;) {
        // The same for positions, which touch at most ten digits and a comma.
        if (block_end - put < 64 * 11)
            put = spill(put);
        int chunk_end = j + static_cast<int>(std::min<std::ptrdiff_t>(m - j, (block_end - put) / 11));
        for (; j < chunk_end; j++) {
            unsigned position = static_cast<unsigned>(std::rand()) % size_of_x;
            y[j] = static_cast<int>(position);
            put = write_position(put, position);
        }
    }
    put = spill(put);
    if (!end_list())
        return write_failed();

    // Only a strictly greater value replaces max, so ind stays at the first
    // listed position holding it. No value of x exceeds 99: once max is 99
    // nothing can replace it, and the rest of y need not be read.
    int max = x[y[0]];
    int ind = y[0];
    for (int i = 1; i < m && max < 99; i++) {
        if (x[y[i]] > max) {
            max = x[y[i]];
            ind = y[i];
        }
    }

    std::cout << "a legnagyobb elem" << x[ind] << std::flush;
    if (!std::cout)
        return write_failed();
    return 0;
}
