// A terminal as a person sees it: the program runs in a tmux pane, keys are
// typed into it, and the screen is read back as text. Wine's console draws
// with escape sequences, so only a real terminal emulator shows what a
// person would read.
#pragma once

#include <chrono>
#include <string>
#include <vector>

// What a Windows program shows when it keeps its own console open at exit.
extern const std::string pause_line;
// Long enough for a program that does not wait to have ended.
constexpr std::chrono::milliseconds time_to_end{500};

class Screen {
public:
    // Starts the program under test in a fresh pane, or `command` if given,
    // with `settings` added to its environment (fixed_clock_settings); with
    // SIGHUP ignored, as under nohup, it outlives a hang-up.
    explicit Screen(const std::vector<std::string>& command = {},
                    const std::vector<std::string>& settings = {}, bool sighup_ignored = false);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    void type_line(const std::string& text);  // the text, then Enter
    void press_a_key();                       // one key, as for a pause
    // Keys by tmux's names ("3", "Enter", "Space"), sent at once.
    void type_keys(const std::vector<std::string>& keys);
    void press(const std::string& key);  // a key by tmux's name: "C-d"
    void hang_up();                      // the terminal goes, as a dropped line
    // On Windows, where the program waits for a key at its exit, waits for
    // its pause line and presses one.
    void press_a_key_if_asked();
    // Waits until the screen shows `text`; returns the screen's lines. The
    // screen keeps no blanks at the end of a line, so neither may `text`.
    std::vector<std::string> wait_for(const std::string& text);
    // Waits until the program has ended; returns its exit status, or -1 if
    // it did not end within 30 seconds.
    int wait_for_exit();
    // Waits until the screen shows `last`, the program's last line, and
    // then for its end, which sets `status`; returns the screen's lines
    // without the blanks that end them (a prompt's own blank stays on a
    // terminal's line, and Wine's console moves past it). On Windows the
    // console is the program's own and waits for a key at the end: the
    // lines run to that pause, an empty line and pause_line, and a key is
    // pressed.
    std::vector<std::string> lines_at_exit(const std::string& last, int& status);
    // Whether the program has ended, without waiting.
    bool ended();
    std::vector<std::string> lines();

private:
    // Runs one tmux command on this screen's server and returns what it
    // wrote; throws when the command fails.
    std::string tmux(std::vector<std::string> arguments);

    std::string socket_;
    std::string config_;
    std::string status_path_;  // where the program's exit status is written
    int pane_pid_ = 0;         // the pane's first process, which leads its process group
};
