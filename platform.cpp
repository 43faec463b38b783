// legnagyobb's platform part: all that differs between Windows, the POSIX
// systems and the page, behind the calls that platform.hpp declares.
// Each stream has one writer here: standard output's, which the prompts,
// the lists and the result go through, and standard error's, for a message.

#include "platform.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>

#include <cstdlib>
#else
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef __GLIBC__
#include <stdio_ext.h>  // musl's, in the page
#endif

#include <cctype>
#include <clocale>
#include <csignal>
#if __has_include(<fcntl.h>)
#include <fcntl.h>
#endif
#endif

namespace {

// The descriptors of standard output and error, the same on every platform.
constexpr int output_fd = 1;
constexpr int error_fd = 2;

// One write of up to `size` bytes: how many it took, or -1 with errno set.
long write_once(int fd, const char* data, std::size_t size);

// Writes all the bytes, through short and interrupted writes. False, with
// errno set, at the first write that fails. A write that takes nothing and
// gives no reason counts as a full device (ENOSPC), as coreutils reads it:
// glibc's streams would try it again for ever.
bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        long written = write_once(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

bool write_out(const char* data, std::size_t size)
{
    return write_all(output_fd, data, size);
}

#ifdef _WIN32
namespace {

// Through the C runtime's descriptor, in its text mode, which turns each
// line end into CR LF as Windows' own tools write it. A write takes at most
// 1 GiB, so that its count fits the runtime's unsigned int.
long write_once(int fd, const char* data, std::size_t size)
{
    return _write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1U << 30)));
}

// A Windows console shows bytes in its own code page (852 on a Hungarian
// PC), which garbles every accented letter of the UTF-8 messages, so a
// message goes to a console as UTF-16 through the console API. A file or a
// pipe gets the UTF-8 bytes, as on every other platform.
// The text in UTF-16, from the code page given; empty if it cannot be
// turned. UTF-16 never takes more code units than the text takes bytes, in
// UTF-8 or in a console's code page.
std::wstring in_utf16(UINT code_page, std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    int length = MultiByteToWideChar(code_page,
                                     0,
                                     text.data(),
                                     static_cast<int>(text.size()),
                                     wide.data(),
                                     static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(std::max(length, 0)));
    return wide;
}

bool write_to_console(HANDLE console, std::string_view text)
{
    DWORD mode = 0;
    if (console == INVALID_HANDLE_VALUE || !GetConsoleMode(console, &mode))
        return false;
    std::wstring wide = in_utf16(CP_UTF8, text);
    if (wide.empty())
        return false;  // not UTF-8 after all: the bytes go out as they are
    DWORD written = 0;
    return WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

// Started alone (a double-click in Explorer, a shortcut), the program has a
// console of its own, which Windows closes the moment the program exits:
// the lists, the result or the message would vanish unread. So when this is
// the console's only process and both standard input and output are that
// console, the program waits for a key at its exit, as cmd's pause does.
// From a shell the console has two processes or more, and a redirected
// stream is no console: then nothing waits. The text goes to the console,
// never into standard output.
void wait_for_a_key_if_the_console_is_own()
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

}  // namespace

// msvcrt's reasons are English in every locale, and a file-size limit is
// no Windows matter.
void prepare_the_platform()
{
    std::atexit(wait_for_a_key_if_the_console_is_own);
}

// 64 KiB measured as fast as 1 MiB; a Windows pipe's size is its maker's.
std::size_t bytes_per_write(std::size_t most)
{
    return std::min<std::size_t>(most, 1 << 16);
}

// A message that follows a prompt on the console starts on a line of its
// own wherever the cursor is not at a line's start: the console knows its
// column, after the prompt and the echo of whatever was typed, wherever
// standard output goes. The whole
// message goes in one write, each line end as the console's CR LF.
void write_message(std::string_view message, Cursor /*cursor*/)
{
    CONSOLE_SCREEN_BUFFER_INFO screen;
    bool cursor_after_text = GetConsoleScreenBufferInfo(GetStdHandle(STD_ERROR_HANDLE), &screen) &&
                             screen.dwCursorPosition.X != 0;
    // Made whole at once: g++ 12 warns falsely (-Wrestrict) on "\n" assigned
    // to an empty string here.
    std::string text = cursor_after_text ? "\n" : "";
    text += message;
    std::string on_console = text;
    for (std::size_t at = 0; (at = on_console.find('\n', at)) != on_console.npos; at += 2)
        on_console.insert(at, 1, '\r');
    if (!write_to_console(GetStdHandle(STD_ERROR_HANDLE), on_console))
        (void)write_all(error_fd, text.data(), text.size());
}

// The bytes in msvcrt's buffer (its FILE is public: _ptr and _cnt). A
// console hands over a whole line at a time, which the buffer then holds,
// in the console's input code page (852 on a Hungarian PC), so they are
// given as UTF-8, like the message they go into. Of a pipe only
// PeekNamedPipe could tell what waits beyond the buffer's 4096 bytes, and
// Wine's pipes answer it with ERROR_NOT_SUPPORTED, so that no test could
// run it.
std::string input_already_arrived(std::size_t most)
{
    if (stdin->_cnt <= 0)
        return "";
    std::string bytes(stdin->_ptr, std::min(most, static_cast<std::size_t>(stdin->_cnt)));
    DWORD mode = 0;
    UINT code_page = GetConsoleCP();
    if (!GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) || code_page == CP_UTF8)
        return bytes;
    // A UTF-16 code unit takes at most three bytes of UTF-8.
    std::wstring wide = in_utf16(code_page, bytes);
    std::string text(3 * wide.size(), '\0');
    int length = WideCharToMultiByte(CP_UTF8,
                                     0,
                                     wide.data(),
                                     static_cast<int>(wide.size()),
                                     text.data(),
                                     static_cast<int>(text.size()),
                                     nullptr,
                                     nullptr);
    if (length <= 0)
        return bytes;
    text.resize(static_cast<std::size_t>(length));
    return text;
}
#else
namespace {

long write_once(int fd, const char* data, std::size_t size)
{
    return write(fd, data, size);
}

}  // namespace

// The system's reasons (strerror) follow LC_MESSAGES, in the character set
// of LC_CTYPE. Only a UTF-8 set matches the program's own UTF-8 texts: under
// any other, the reasons stay English, so that no line mixes encodings. The
// C++ streams keep the classic locale, so no byte read or written changes.
// A file-size limit (ulimit -f) would end the run by SIGXFSZ, unsaid: with
// the signal ignored, the write that crosses it fails with EFBIG, which the
// program names. SIGPIPE keeps its default.
void prepare_the_platform()
{
    const char* ctype = std::setlocale(LC_CTYPE, "");
    std::string charset = ctype ? ctype : "";
    std::transform(charset.begin(), charset.end(), charset.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    // A locale that cannot be set leaves the reasons English.
    if (charset.ends_with(".utf-8") || charset.ends_with(".utf8"))
        (void)std::setlocale(LC_MESSAGES, "");
    else
        (void)std::setlocale(LC_CTYPE, "C");
#ifdef SIGXFSZ
    (void)std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// A pipe holds 64 KiB, and its writer sleeps each time it fills it until
// the reader has drained it. So the pipe is enlarged to the block's size
// where the system allows it (Linux; a refusal changes nothing else), and
// each write is as large as the pipe: 0.91 and 0.84 of the wall time of
// 64 KiB writes into `| cat` at n = m = 10^7 and 10^8, medians of 21 and 7
// pairs under a load of 29 to 36 (bench/pairs --pipe 21 10000000 A B);
// pinned with cat to two busy processors, 1.02 and 0.99, as the writer and
// the reader then wait for each other anyway. Elsewhere 64 KiB measured as
// fast as 1 MiB.
std::size_t bytes_per_write(std::size_t most)
{
    std::size_t bytes = std::min<std::size_t>(most, 1 << 16);
#ifdef F_SETPIPE_SZ
    struct stat status {};
    if (fstat(output_fd, &status) == 0 && S_ISFIFO(status.st_mode)) {
        int wanted = static_cast<int>(most);
        if (fcntl(output_fd, F_GETPIPE_SZ) < wanted)
            fcntl(output_fd, F_SETPIPE_SZ, wanted);
        int pipe_size = fcntl(output_fd, F_GETPIPE_SZ);
        if (pipe_size > 0)
            bytes = std::min(static_cast<std::size_t>(pipe_size), most);
    }
#endif
    return bytes;
}

// A message at a terminal starts on a line of its own unless the cursor is
// at a line's start. A terminal does not tell where its cursor is, but only
// the prompts on it and the echo of the typing move it (main tells where
// the typing left it): with both, the cursor is after the prompt unless the
// typing ended its line; with the typing alone (output into a file or a
// pipe), it is within a line only where the input ended in one; with the
// prompts alone (input from a file or a pipe), it is after the prompt. The
// text goes in one write, so that the lines of runs sharing one standard
// error never run into each other; one that cannot be written leaves
// nothing else to tell.
void write_message(std::string_view message, Cursor cursor)
{
    bool typing = isatty(STDIN_FILENO), prompts = isatty(STDOUT_FILENO);
    bool cursor_after_text = typing && prompts ? cursor != at_a_line_start
                             : typing          ? cursor == within_a_typed_line
                                               : prompts;
    std::string text = isatty(STDERR_FILENO) && cursor_after_text ? "\n" : "";
    text += message;
    (void)write_all(error_fd, text.data(), text.size());
}

// First the bytes in the C library's buffer (glibc's FILE is public; musl,
// the page's C library, tells with __freadptr), then, while no line end is
// among them, those that the descriptor has ready now, as poll with no wait
// tells: a pipe's that arrived after the buffer was filled, a file's beyond
// it. The page's input has no descriptor: each line typed reaches the
// buffer whole.
std::string input_already_arrived(std::size_t most)
{
#ifdef __GLIBC__
    std::size_t buffered = static_cast<std::size_t>(stdin->_IO_read_end - stdin->_IO_read_ptr);
    const char* next = stdin->_IO_read_ptr;
#else
    std::size_t buffered = 0;
    const char* next = __freadptr(stdin, &buffered);
#endif
    std::string text = next ? std::string(next, std::min(most, buffered)) : "";
#ifndef __EMSCRIPTEN__
    pollfd input{STDIN_FILENO, POLLIN, 0};
    while (text.size() < most && text.find('\n') == std::string::npos && poll(&input, 1, 0) == 1 &&
           (input.revents & POLLIN) != 0) {
        std::array<char, 256> chunk{};
        ssize_t got = read(STDIN_FILENO, chunk.data(), std::min(chunk.size(), most - text.size()));
        if (got <= 0)
            break;
        text.append(chunk.data(), static_cast<std::size_t>(got));
    }
#endif
    return text;
}
#endif
