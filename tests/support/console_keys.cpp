// console_keys: presses keys on a Windows program's console, as a keyboard
// does, keys alone included that a terminal cannot send (Shift, Alt, ...).
// Built with MinGW-w64 and run under Wine by the pause tests.
//
//   console_keys run PIDFILE PROGRAM
//     starts PROGRAM on this console, writes its process id to PIDFILE,
//     leaves the console so that PROGRAM is its only process, as after a
//     double-click, and exits with PROGRAM's exit status.
//   console_keys press PID KEY
//     joins the console of process PID and writes the key-down and key-up
//     of KEY into its input; exits 0 when both were written.
//   console_keys release PID KEY
//     the same with the key-up alone, as of a key pressed earlier.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace {

// A key as the console reports it: its virtual-key code, its scan code, the
// character it types (0 for none) and the flags of its key-down.
struct Key {
    const char* name;
    WORD virtual_key;
    WORD scan_code;
    wchar_t character;
    DWORD state;
};

constexpr Key keys[] = {
    {"shift", VK_SHIFT, 0x2A, 0, SHIFT_PRESSED},
    {"ctrl", VK_CONTROL, 0x1D, 0, LEFT_CTRL_PRESSED},
    {"alt", VK_MENU, 0x38, 0, LEFT_ALT_PRESSED},
    {"left-windows", VK_LWIN, 0x5B, 0, ENHANCED_KEY},
    {"right-windows", VK_RWIN, 0x5C, 0, ENHANCED_KEY},
    {"caps-lock", VK_CAPITAL, 0x3A, 0, CAPSLOCK_ON},
    {"num-lock", VK_NUMLOCK, 0x45, 0, NUMLOCK_ON | ENHANCED_KEY},
    {"scroll-lock", VK_SCROLL, 0x46, 0, SCROLLLOCK_ON},
    {"a", 'A', 0x1E, L'a', 0},
    {"space", VK_SPACE, 0x39, L' ', 0},
    {"enter", VK_RETURN, 0x1C, L'\r', 0},
    {"escape", VK_ESCAPE, 0x01, 0x1B, 0},
    {"f1", VK_F1, 0x3B, 0, 0},
};

int fail(const char* what)
{
    std::fprintf(stderr, "console_keys: %s failed (error %lu)\n", what, GetLastError());
    return 125;
}

int run(const char* pid_file, const char* program)
{
    std::string command_line = std::string("\"") + program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr,
                        command_line.data(),
                        nullptr,
                        nullptr,
                        TRUE,
                        0,
                        nullptr,
                        nullptr,
                        &startup,
                        &process))
        return fail("CreateProcess");
    std::FILE* file = std::fopen(pid_file, "w");
    if (!file || std::fprintf(file, "%lu\n", process.dwProcessId) < 0 || std::fclose(file) != 0)
        return fail("writing the process id");
    if (!FreeConsole())
        return fail("FreeConsole");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    if (!GetExitCodeProcess(process.hProcess, &status))
        return fail("GetExitCodeProcess");
    return static_cast<int>(status);
}

int press(const char* pid_text, const char* name, bool release_only)
{
    const Key* key = nullptr;
    for (const Key& candidate : keys)
        if (std::strcmp(candidate.name, name) == 0)
            key = &candidate;
    if (!key) {
        std::fprintf(stderr, "console_keys: no key named %s\n", name);
        return 2;
    }
    FreeConsole();  // whatever console Wine gave this process
    if (!AttachConsole(static_cast<DWORD>(std::strtoul(pid_text, nullptr, 10))))
        return fail("AttachConsole");
    HANDLE input = CreateFileW(L"CONIN$",
                               GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE,
                               nullptr,
                               OPEN_EXISTING,
                               0,
                               nullptr);
    if (input == INVALID_HANDLE_VALUE)
        return fail("opening CONIN$");
    INPUT_RECORD records[2]{};
    for (int i = 0; i < 2; i++) {
        records[i].EventType = KEY_EVENT;
        KEY_EVENT_RECORD& event = records[i].Event.KeyEvent;
        event.bKeyDown = i == 0;
        event.wRepeatCount = 1;
        event.wVirtualKeyCode = key->virtual_key;
        event.wVirtualScanCode = key->scan_code;
        event.uChar.UnicodeChar = key->character;
        // A modifier's own flag is set while it is down; a lock's state stays.
        event.dwControlKeyState =
            i == 0 ? key->state
                   : key->state & (CAPSLOCK_ON | NUMLOCK_ON | SCROLLLOCK_ON | ENHANCED_KEY);
    }
    DWORD count = release_only ? 1 : 2, written = 0;
    if (!WriteConsoleInputW(input, records + 2 - count, count, &written) || written != count)
        return fail("WriteConsoleInputW");
    // Leave the console at once: a key that ends the pause ends the program
    // and its console with it, which must not take this process along.
    CloseHandle(input);
    FreeConsole();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "run") == 0)
        return run(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "press") == 0)
        return press(argv[2], argv[3], false);
    if (argc == 4 && std::strcmp(argv[1], "release") == 0)
        return press(argv[2], argv[3], true);
    std::fprintf(stderr, "usage: console_keys run PIDFILE PROGRAM | press|release PID KEY\n");
    return 2;
}
