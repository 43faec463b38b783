// A terminal as a person sees it: the program runs in a tmux pane, keys are
// typed into it, and the screen is read back as text. Wine's console draws
// with escape sequences, so only a real terminal emulator shows what a
// person would read.
#pragma once

#include <string>
#include <vector>

class Screen {
public:
    Screen();  // starts the program under test in a fresh pane
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    ~Screen();

    void type_line(const std::string& text);  // the text, then Enter
    // Waits until the screen shows `text`; returns the screen's lines. The
    // screen keeps no blanks at the end of a line, so neither may `text`.
    std::vector<std::string> wait_for(const std::string& text);
    // Waits until the program has ended; returns its exit status.
    int wait_for_exit();
    std::vector<std::string> lines();

private:
    // Runs one tmux command on this screen's server and returns what it
    // wrote; throws when the command fails.
    std::string tmux(std::vector<std::string> arguments);

    std::string socket_;
    std::string config_;
    std::string status_path_;  // where the program's exit status is written
};
