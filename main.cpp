// legnagyobb: asks for two sizes n and m, fills x with n random values from
// -100 to 99 and y with m random positions into x, writes both as lists, and
// last the largest value that x holds at the positions that y lists.

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <memory>
#include <new>
#include <string>

int main()
{
    auto fail = [](const std::string& message) {
        std::cerr << "legnagyobb: " << message << '\n';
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
    // goes to the stream whenever it runs short of room for one more item:
    // far cheaper per value than a stream insertion each.
    char block[1 << 16];
    // Room for one item: ten digits and a comma, and the spare bytes of the
    // fixed-size copies that write them.
    constexpr long item_room = 16;
    char* const block_end = block + sizeof block;
    char* put = block;
    auto spill = [&] {
        std::cout.write(block, put - block);
        put = block;
    };
    auto end_list = [&] {
        spill();
        std::cout << ")\n" << std::flush;
        return bool(std::cout);
    };

    // A value of x is one of 200 numbers. Their texts, each with its comma,
    // are made once, so writing the stored value is a single 8-byte copy.
    char value_text[200][8];
    unsigned char value_length[200];
    for (int r = 0; r < 200; r++) {
        char* text_end = std::to_chars(value_text[r], value_text[r] + 7, r - 100).ptr;
        *text_end++ = ',';
        value_length[r] = static_cast<unsigned char>(text_end - value_text[r]);
    }

    std::cout << "X= (";
    for (int j = 0; j < n; j++) {
        int r = std::rand() % 200;
        x[j] = r - 100;
        if (block_end - put < item_room)
            spill();
        std::memcpy(put, value_text[r], 8);
        put += value_length[r];
    }
    if (!end_list())
        return write_failed();

    // A position has up to ten digits. It is written four digits at a time
    // from a table of the texts "0000" to "9999", leaving out the leading
    // zeros of its first group: fewer steps than a general conversion, which
    // works two digits at a time and must first count the digits.
    char digit_groups[10000 * 4];
    unsigned char leading_zeros[10000];
    for (int k = 0; k < 10000; k++) {
        char* group = digit_groups + 4 * k;
        group[0] = static_cast<char>('0' + k / 1000);
        group[1] = static_cast<char>('0' + k / 100 % 10);
        group[2] = static_cast<char>('0' + k / 10 % 10);
        group[3] = static_cast<char>('0' + k % 10);
        leading_zeros[k] = k < 10 ? 3 : k < 100 ? 2 : k < 1000 ? 1 : 0;
    }

    std::cout << "Y= (";
    for (int j = 0; j < m; j++) {
        y[j] = std::rand() % n;
        if (block_end - put < item_room)
            spill();
        unsigned groups[2];
        int lower_groups = 0;
        unsigned first_group = static_cast<unsigned>(y[j]);
        for (; first_group >= 10000; first_group /= 10000)
            groups[lower_groups++] = first_group % 10000;
        std::memcpy(put, digit_groups + 4 * first_group + leading_zeros[first_group], 4);
        put += 4 - leading_zeros[first_group];
        while (lower_groups > 0) {
            std::memcpy(put, digit_groups + 4 * groups[--lower_groups], 4);
            put += 4;
        }
        *put++ = ',';
    }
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
