// legnagyobb: asks for two sizes n and m, fills x with n random values from
// -100 to 99 and y with m random positions into x, writes both as lists, and
// last the largest value that x holds at the positions that y lists.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cctype>
#include <climits>
#include <clocale>
#include <cstddef>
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

// The platform's own part: how a message reaches the person, and in which
// language the system gives its reasons.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// A Windows console shows bytes in its own code page (852 on a Hungarian
// PC), which garbles every accented letter of the UTF-8 messages, so a
// message goes to a console as UTF-16 through the console API. A file or a
// pipe gets the UTF-8 bytes, as on every other platform.
static bool write_to_console(HANDLE console, std::string_view text)
{
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    // UTF-16 never takes more code units than UTF-8 takes bytes.
    std::wstring wide(text.size(), L'\0');
    int length = MultiByteToWideChar(CP_UTF8,
                                     0,
                                     text.data(),
                                     static_cast<int>(text.size()),
                                     wide.data(),
                                     static_cast<int>(wide.size()));
    if (length <= 0)
        return false;  // not UTF-8 after all: the bytes go out as they are
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr);
}

// The whole message in one write, each line end as the console's CR LF.
static bool write_message_to_console(const std::string& message)
{
    std::string text = message;
    for (std::size_t at = 0; (at = text.find('\n', at)) != text.npos; at += 2)
        text.insert(at, 1, '\r');
    return write_to_console(GetStdHandle(STD_ERROR_HANDLE), text);
}

// A message that follows a prompt on the console starts on a line of its
// own wherever the cursor is not at a line's start: the console knows its
// column, after the prompt and the echo of whatever was typed.
static bool message_needs_a_line_of_its_own(bool)
{
    DWORD mode = 0;
    CONSOLE_SCREEN_BUFFER_INFO screen;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) &&
           GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &screen) &&
           screen.dwCursorPosition.X != 0;
}

// Started alone (a double-click in Explorer, a shortcut), the program has a
// console of its own, which Windows closes the moment the program exits:
// the lists, the result or the message would vanish unread. So when this is
// the console's only process and both standard input and output are that
// console, the program waits for a key at its exit, as cmd's pause does.
// From a shell the console has two processes or more, and a redirected
// stream is no console: then nothing waits. The text goes to the console,
// never into standard output.
static void wait_for_a_key_if_the_console_is_own()
{
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0, processes[2];
    if (!GetConsoleMode(input, &mode) || !GetConsoleMode(output, &mode) ||
        GetConsoleProcessList(processes, 2) != 1)
        return;
    // One empty line before the text, whether or not the last line ended.
    std::string text = "\r\nA bezáráshoz nyomjon meg egy billentyűt . . .";
    CONSOLE_SCREEN_BUFFER_INFO screen;
    if (GetConsoleScreenBufferInfo(output, &screen) && screen.dwCursorPosition.X != 0)
        text.insert(0, "\r\n");
    write_to_console(output, text);
    // The Enter typed after the last number must not answer it.
    FlushConsoleInputBuffer(input);
    // Keys that, pressed alone, are no answer: the modifiers and the locks.
    // Alt+Tab to another window, or a Shift held before a letter, must not
    // close the window with the result.
    static constexpr std::array<WORD, 8> keys_that_do_not_answer = {
        VK_SHIFT, VK_CONTROL, VK_MENU, VK_LWIN, VK_RWIN, VK_CAPITAL, VK_NUMLOCK, VK_SCROLL};
    static_assert(keys_that_do_not_answer.front() == VK_SHIFT &&
                  keys_that_do_not_answer.back() == VK_SCROLL);
    INPUT_RECORD record;
    DWORD read = 0;
    while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
        const KEY_EVENT_RECORD& key = record.Event.KeyEvent;
        if (record.EventType == KEY_EVENT && key.bKeyDown &&
            std::find(keys_that_do_not_answer.begin(),
                      keys_that_do_not_answer.end(),
                      key.wVirtualKeyCode) == keys_that_do_not_answer.end())
            break;
    }
    write_to_console(output, "\r\n");
}

static void prepare_the_console()
{
    std::atexit(wait_for_a_key_if_the_console_is_own);
}

// msvcrt's reasons are English in every locale.
static void take_the_users_language_for_reasons() {}
#else
#include <unistd.h>

static bool write_message_to_console(const std::string&)
{
    return false;  // a POSIX terminal takes the UTF-8 bytes as they are
}

// A message that follows a prompt at a terminal starts on a line of its
// own unless the cursor has left the prompt's line. A terminal does not
// tell where its cursor is, but only the prompt and the echo of the typing
// move it: input from a file or a pipe is not echoed, and typing from the
// terminal ends the line only where the person ended it (main tells).
static bool message_needs_a_line_of_its_own(bool typing_ended_the_line)
{
    return isatty(STDOUT_FILENO) && isatty(STDERR_FILENO) &&
           !(isatty(STDIN_FILENO) && typing_ended_the_line);
}

static void prepare_the_console() {}

// The system's reasons (strerror) follow LC_MESSAGES, in the character set
// of LC_CTYPE. Only a UTF-8 set matches the program's own UTF-8 texts: under
// any other, the reasons stay English, so that no line mixes encodings. The
// C++ streams keep the classic locale, so no byte read or written changes.
static void take_the_users_language_for_reasons()
{
    const char* ctype = std::setlocale(LC_CTYPE, "");
    std::string charset = ctype ? ctype : "";
    std::transform(charset.begin(), charset.end(), charset.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    if (charset.ends_with(".utf-8") || charset.ends_with(".utf8"))
        std::setlocale(LC_MESSAGES, "");
    else
        std::setlocale(LC_CTYPE, "C");
}
#endif

// The texts of the lists, made at compile time. A value of x is one of 200
// numbers and a position a run of decimal digit groups, so writing either
// is a few fixed-size copies from these tables instead of a conversion.
// Gains below are instructions at n = m = 10^6 (valgrind --tool=callgrind,
// g++ -O3), of 152.9 M in all, against the same program without the device.

// Bytes of a value's slot: its text with its comma, left-aligned, and in the
// last byte the text's length.
constexpr int value_room = 8;

// value_text[r]: the value r - 100 ("-100," to "99,") in its slot. One
// 8-byte copy and one add per value: 11.9 M fewer than std::to_chars.
constexpr auto value_text = [] {
    std::array<std::array<char, value_room>, 200> text{};
    for (int r = 0; r < 200; r++) {
        int value = r - 100, length = 0;
        if (value < 0)
            text[r][length++] = '-';
        int magnitude = value < 0 ? -value : value;
        if (magnitude >= 100)
            text[r][length++] = '1';
        if (magnitude >= 10)
            text[r][length++] = static_cast<char>('0' + magnitude / 10 % 10);
        text[r][length++] = static_cast<char>('0' + magnitude % 10);
        text[r][length++] = ',';
        text[r][value_room - 1] = static_cast<char>(length);
    }
    return text;
}();

// full_group[k]: k as exactly four digits, "0000" to "9999".
constexpr auto full_group = [] {
    std::array<std::array<char, 4>, 10000> text{};
    for (unsigned k = 0; k < 10000; k++)
        for (unsigned d = 0, rest = k; d < 4; d++, rest /= 10)
            text[k][3 - d] = static_cast<char>('0' + rest % 10);
    return text;
}();

// leading_length[k]: the number of digits of k, 1 to 4.
constexpr auto leading_length = [] {
    std::array<unsigned char, 10000> length{};
    for (unsigned k = 0; k < 10000; k++)
        length[k] = k < 10 ? 1 : k < 100 ? 2 : k < 1000 ? 3 : 4;
    return length;
}();

// leading_group[k]: k without leading zeros, left-aligned in four bytes.
constexpr auto leading_group = [] {
    std::array<std::array<char, 4>, 10000> text{};
    for (unsigned k = 0; k < 10000; k++) {
        // Digits written from the last, with few steps per digit: clang
        // bounds the steps of a compile-time evaluation.
        unsigned length = leading_length[k];
        for (unsigned rest = k; length > 0; rest /= 10)
            text[k][--length] = static_cast<char>('0' + rest % 10);
    }
    return text;
}();

// Bytes that one position and its comma may take: the digits of the largest
// int, since a position is below n.
constexpr int position_room = [] {
    int digits = 1;
    for (int rest = std::numeric_limits<int>::max(); rest >= 10; rest /= 10)
        digits++;
    return digits + 1;
}();

// Checked at compile time, each entry against its decimal text worked out
// in another way: from the most significant digit, by powers of ten.
constexpr std::array<char, 5> decimal(int value)
{
    std::array<char, 5> text{};  // at most "-100" or "9999", zero-padded
    int length = 0;
    if (value < 0)
        text[length++] = '-';
    int magnitude = value < 0 ? -value : value;
    bool started = false;
    for (int power = 1000; power >= 1; power /= 10) {
        int digit = magnitude / power % 10;
        if (digit != 0 || started || power == 1) {
            text[length++] = static_cast<char>('0' + digit);
            started = true;
        }
    }
    return text;
}

constexpr int decimal_length(int value)
{
    int length = 0;
    for (char c : decimal(value))
        length += c != '\0';
    return length;
}

constexpr bool every_value_is_its_decimal_text()
{
    for (int r = 0; r < 200; r++) {
        std::array<char, 5> text = decimal(r - 100);
        int length = decimal_length(r - 100);
        if (value_text[r][value_room - 1] != length + 1 || value_text[r][length] != ',')
            return false;
        for (int c = 0; c < length; c++)
            if (value_text[r][c] != text[c])
                return false;
    }
    return true;
}

// Groups from `first` up to `last`: one range would take clang past its
// limit on the steps of one compile-time evaluation.
constexpr bool every_group_is_its_decimal_text(int first, int last)
{
    for (int k = first; k < last; k++) {
        std::array<char, 5> text = decimal(k);
        int length = decimal_length(k);
        if (leading_length[k] != length)
            return false;
        for (int c = 0; c < 4; c++) {
            if (leading_group[k][c] != (c < length ? text[c] : '\0'))
                return false;
            if (full_group[k][c] != (c < 4 - length ? '0' : text[c - (4 - length)]))
                return false;
        }
    }
    return true;
}

static_assert(every_value_is_its_decimal_text());
static_assert(every_group_is_its_decimal_text(0, 2000));
static_assert(every_group_is_its_decimal_text(2000, 4000));
static_assert(every_group_is_its_decimal_text(4000, 6000));
static_assert(every_group_is_its_decimal_text(6000, 8000));
static_assert(every_group_is_its_decimal_text(8000, 10000));
// The edges, spelled out.
static_assert(std::string_view(value_text[0].data(), 5) == "-100," && value_text[0][7] == 5);
static_assert(std::string_view(value_text[99].data(), 3) == "-1," && value_text[99][7] == 3);
static_assert(std::string_view(value_text[100].data(), 2) == "0," && value_text[100][7] == 2);
static_assert(std::string_view(value_text[109].data(), 2) == "9," && value_text[109][7] == 2);
static_assert(std::string_view(value_text[110].data(), 3) == "10," && value_text[110][7] == 3);
static_assert(std::string_view(value_text[199].data(), 3) == "99," && value_text[199][7] == 3);
static_assert(std::string_view(full_group[0].data(), 4) == "0000");
static_assert(std::string_view(full_group[7].data(), 4) == "0007");
static_assert(std::string_view(full_group[9999].data(), 4) == "9999");
static_assert(leading_group[0][0] == '0' && leading_length[0] == 1);
static_assert(leading_group[9][0] == '9' && leading_length[9] == 1);
static_assert(std::string_view(leading_group[10].data(), 2) == "10" && leading_length[10] == 2);
static_assert(std::string_view(leading_group[999].data(), 3) == "999" && leading_length[999] == 3);
static_assert(std::string_view(leading_group[1000].data(), 4) == "1000" &&
              leading_length[1000] == 4);
static_assert(std::string_view(leading_group[9999].data(), 4) == "9999" &&
              leading_length[9999] == 4);
// A slot holds the longest value text, "-100,", before its length byte; a
// position's room holds the longest, "2147483646,", as a leading group and
// two full groups with a comma.
static_assert(decimal_length(-100) + 1 < value_room);
static_assert(position_room == 11 && position_room == 2 + 4 + 4 + 1);

int main()
{
    prepare_the_console();
    take_the_users_language_for_reasons();

    // Whether the person's typing, as a terminal echoes it, has ended the
    // line of the last prompt, where the reading of the sizes has stopped.
    // A terminal hands over its input a line at a time: the rest of the line
    // on which n was typed, up to its line end, was shown before m's prompt,
    // and the line that holds an unread character has been ended by Enter,
    // or by Ctrl-D, which cannot be told apart; Enter is taken.
    bool typing_ended_the_line = false;
    bool line_of_n_unread = false;  // its line end is still ahead

    // The text and its line end go out in one write, so that the lines of
    // runs sharing one standard error never run into each other.
    auto fail = [&](const std::string& message) {
        std::string line = "legnagyobb: " + message + "\n";
        if (message_needs_a_line_of_its_own(typing_ended_the_line))
            line.insert(0, "\n");
        if (!write_message_to_console(line))
            std::cerr << line;
        return 1;
    };
    auto write_failed = [&] {
        int error = errno;
        return fail(std::string("a kimenet írása nem sikerült: ") + std::strerror(error));
    };

    // Reads one size. Returns an empty text when the size is usable, else
    // what is wrong with it.
    const std::string accepted = "; 1 és 2147483647 közötti egész szám kell";
    // A read that fails sets standard input's error flag, wherever it falls:
    // before, inside or right after the digits. Then the digits read so far
    // are not the number that was typed, and errno tells why.
    auto unreadable = [] {
        int error = errno;
        return std::string("nem olvasható be: ") + std::strerror(error);
    };
    auto read_size = [&](int& size, bool at_start) -> std::string {
        // Windows tools often begin a text file with a byte-order mark. A
        // UTF-8 one is skipped; a UTF-16 text cannot be read as numbers at
        // all, which is said as such. These bytes can begin no number, so
        // any other input that starts with them is simply not one.
        int next = at_start ? std::cin.peek() : 0;
        if (next == 0xEF || next == 0xFE || next == 0xFF) {
            char mark[3] = {};
            std::cin.read(mark, next == 0xEF ? 3 : 2);
            if (std::ferror(stdin))
                return unreadable();
            std::string_view read(mark, static_cast<std::size_t>(std::cin.gcount()));
            if (read == "\xFF\xFE" || read == "\xFE\xFF")
                return "nem olvasható be: a bemenet UTF-16 kódolású; ANSI vagy UTF-8 szöveg kell";
            if (read != "\xEF\xBB\xBF")
                return "nem egész szám" + accepted;
        }
        // White space is skipped as std::ws does, noting the line ends.
        typing_ended_the_line = false;
        for (int c;
             (c = std::cin.peek()) != EOF && std::isspace(static_cast<char>(c), std::cin.getloc());
             std::cin.get()) {
            typing_ended_the_line = c == '\n' && !line_of_n_unread;
            line_of_n_unread = line_of_n_unread && c != '\n';
        }
        if (std::ferror(stdin))
            return unreadable();
        if (std::cin.eof())
            return "hiányzik, véget ért a bemenet" + accepted;
        std::cin >> size;
        if (std::ferror(stdin))
            return unreadable();
        // Stopped at an unread character, or at the end of input after some.
        typing_ended_the_line = !std::cin.eof() && !line_of_n_unread;
        line_of_n_unread = !std::cin.eof();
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

    // 1. The prompts and the two sizes. A prompt that cannot be shown stops
    // the run: nobody could know what to type.
    std::cout << "n= ? " << std::flush;
    if (!std::cout)
        return write_failed();
    int n = 0;
    if (std::string wrong = read_size(n, true); !wrong.empty())
        return fail("az n értéke " + wrong);
    std::cout << "m= ? " << std::flush;
    if (!std::cout)
        return write_failed();
    int m = 0;
    if (std::string wrong = read_size(m, false); !wrong.empty())
        return fail("az m értéke " + wrong);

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
        return fail("nincs elég memória " + std::to_string(n) + " + " + std::to_string(m) +
                    " érték tárolásához");

    // 3. One seed, the time just after the sizes were read.
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    // The lists may be gigabytes long. They are formatted into a block that
    // goes to the stream whenever it runs low (977 M fewer than a stream
    // insertion per value), and each block is checked as it goes, so that
    // output that cannot be written stops the run at once. The write
    // position `put` is only ever passed by value, so that it stays in a
    // register across the calls of rand() (2.0 M fewer than capturing it).
    char block[1 << 16];
    char* const block_end = block + sizeof block;
    auto spill = [&block](const char* filled) {
        std::cout.write(block, filled - block);
        return bool(std::cout.flush());
    };
    // A position is a leading group of one to four digits, then zero, one
    // or two groups of exactly four: at most three 4-byte copies, chosen by
    // two comparisons (49.1 M fewer than std::to_chars).
    auto write_position = [](char* at, std::size_t position) {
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
        std::memcpy(at, leading_group[lead].data(), 4);
        at += leading_length[lead];
        if (groups == 2) {
            std::memcpy(at, full_group[middle].data(), 4);
            at += 4;
        }
        if (groups >= 1) {
            std::memcpy(at, full_group[low].data(), 4);
            at += 4;
        }
        *at = ',';
        return at + 1;
    };

    // 4. x, written as the X list.
    char* put = block;
    std::cout << "X= (";
    for (int j = 0; j < n;) {
        // The room is checked once per chunk of values that surely fit, not
        // once per value (10.0 M fewer, with the same for positions); the
        // block is spilled once fewer than 64 fit.
        if (block_end - put < 64 * value_room) {
            if (!spill(put))
                return write_failed();
            put = block;
        }
        int chunk_end =
            j + static_cast<int>(std::min<std::ptrdiff_t>(n - j, (block_end - put) / value_room));
        for (; j < chunk_end; j++) {
            // rand() is never negative: an unsigned remainder needs no sign
            // fix-up (3.0 M fewer, with the same for positions).
            unsigned r = static_cast<unsigned>(std::rand()) % 200;
            x[j] = static_cast<int>(r) - 100;
            std::memcpy(put, value_text[r].data(), value_room);
            put += value_text[r][value_room - 1];
        }
    }
    if (!spill(put))
        return write_failed();
    put = block;
    if (!(std::cout << ")\n" << std::flush))
        return write_failed();

    // 5. y, written as the Y list, in the same way.
    std::cout << "Y= (";
    const unsigned size_of_x = static_cast<unsigned>(n);
    for (int j = 0; j < m;) {
        if (block_end - put < 64 * position_room) {
            if (!spill(put))
                return write_failed();
            put = block;
        }
        int chunk_end = j + static_cast<int>(
                                std::min<std::ptrdiff_t>(m - j, (block_end - put) / position_room));
        for (; j < chunk_end; j++) {
            unsigned position = static_cast<unsigned>(std::rand()) % size_of_x;
            y[j] = static_cast<int>(position);
            put = write_position(put, position);
        }
    }
    if (!spill(put))
        return write_failed();
    if (!(std::cout << ")\n" << std::flush))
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
    if (!(std::cout << "a legnagyobb elem" << x[ind] << std::flush))
        return write_failed();
    return 0;
}
