#include "screen.hpp"

#include "child.hpp"
#include "target.hpp"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

std::string shell_quoted(const std::string& word)
{
    std::string quoted = "'";
    for (char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

const std::string pause_line = "A bezáráshoz nyomjon meg egy billentyűt . . .";

Screen::Screen(const std::vector<std::string>& command_words,
               const std::vector<std::string>& settings, bool sighup_ignored)
{
    static int count = 0;
    std::string name = "legnagyobb-test-";
    name += std::to_string(getpid());
    name += "-";
    name += std::to_string(++count);
    socket_ = name;
    // The pane stays after the program ends, so that its last screen and its
    // exit status can still be read.
    config_ = (std::filesystem::temp_directory_path() / (name + ".conf")).string();
    std::ofstream(config_) << "set -g remain-on-exit on\n";
    // tmux does not always learn the exit status of a pane whose program
    // ends at once, so the shell that runs the program writes it to a file.
    status_path_ = (std::filesystem::temp_directory_path() / (name + ".status")).string();
    std::string command = sighup_ignored ? "trap '' HUP; " : "";
    if (!settings.empty())
        command += "env ";
    for (const std::string& setting : settings) {
        command += shell_quoted(setting);
        command += ' ';
    }
    for (const std::string& word : command_words.empty() ? target().command : command_words) {
        command += shell_quoted(word);
        command += ' ';
    }
    command += "; echo $? >";
    command += shell_quoted(status_path_);
    // A message's line, of at most 200 bytes, fits on one line of the screen:
    // Wine's console breaks its lines at the screen's width.
    std::string pane =
        tmux({"new-session", "-d", "-P", "-F", "#{pane_pid}", "-x", "200", "-y", "30", command});
    pane_pid_ = std::stoi(pane);
    // The server outlives the test process, which a time limit may end with
    // no chance to end the server: a job of the server's own ends the
    // pane's processes, the server and its files once the test process is
    // gone.
    std::string watch = "while kill -0 ";
    watch += std::to_string(getpid());
    watch += " 2>/dev/null; do sleep 1; done; kill -KILL -- -";
    watch += std::to_string(pane_pid_);
    watch += " 2>/dev/null; ";
    watch += shell_quoted(TMUX_PATH);
    watch += " -L ";
    watch += shell_quoted(socket_);
    watch += " kill-server; rm -f ";
    watch += shell_quoted(config_);
    watch += " ";
    watch += shell_quoted(status_path_);
    tmux({"run-shell", "-b", watch});
}

Screen::~Screen()
{
    try {
        tmux({"kill-server"});
    } catch (const std::exception&) {
        // no server left to end
    }
    // The hang-up ends the pane's program, but for one that ignores it, as
    // under nohup, or that Wine keeps: the pane's process group goes too.
    if (pane_pid_ > 0)
        kill(-pane_pid_, SIGKILL);
    std::filesystem::remove(config_);
    std::filesystem::remove(status_path_);
}

void Screen::type_line(const std::string& text)
{
    // A person takes a moment to answer a prompt. Keys that come sooner can
    // reach the terminal before Wine's console has taken it over, and then
    // both echo them.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    tmux({"send-keys", "-l", text});
    tmux({"send-keys", "Enter"});
}

void Screen::type_keys(const std::vector<std::string>& keys)
{
    std::vector<std::string> command = {"send-keys"};
    command.insert(command.end(), keys.begin(), keys.end());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // as type_line
    tmux(command);
}

void Screen::press_a_key()
{
    tmux({"send-keys", "Space"});
}

void Screen::press(const std::string& key)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // as type_line
    tmux({"send-keys", key});
}

void Screen::hang_up()
{
    tmux({"kill-server"});  // closes the pane's terminal and sends SIGHUP
}

void Screen::press_a_key_if_asked()
{
    if (!target().windows)
        return;
    wait_for(pause_line);
    press_a_key();
}

std::vector<std::string> Screen::lines()
{
    std::istringstream text(tmux({"capture-pane", "-p", "-J", "-S", "-"}));
    std::vector<std::string> result;
    for (std::string line; std::getline(text, line);)
        if (!line.starts_with("Pane is dead"))  // tmux's own note at the end
            result.push_back(line);
    while (!result.empty() && result.back().empty())
        result.pop_back();
    return result;
}

std::vector<std::string> Screen::wait_for(const std::string& text)
{
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        std::vector<std::string> shown = lines();
        for (const std::string& line : shown)
            if (line.find(text) != std::string::npos)
                return shown;
        if (std::chrono::steady_clock::now() > give_up)
            return shown;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::vector<std::string> Screen::lines_at_exit(const std::string& last, int& status)
{
    std::vector<std::string> screen = wait_for(last);
    if (target().windows) {
        screen = wait_for(pause_line);
        press_a_key();
    }
    status = wait_for_exit();
    if (!target().windows)
        screen = lines();
    for (std::string& line : screen)
        line.erase(line.find_last_not_of(' ') + 1);
    return screen;
}

int Screen::wait_for_exit()
{
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < give_up) {
        std::ifstream file(status_path_);
        std::string status;
        if (std::getline(file, status) && file.good())  // the whole line, up to its end
            return std::stoi(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

bool Screen::ended()
{
    std::ifstream file(status_path_);
    std::string status;
    return std::getline(file, status) && file.good();
}

std::string Screen::tmux(std::vector<std::string> arguments)
{
    // -u: the pane speaks UTF-8, whatever the locale of the test process.
    std::vector<std::string> command = {TMUX_PATH, "-u", "-L", socket_, "-f", config_};
    command.insert(command.end(), arguments.begin(), arguments.end());
    Options options;
    options.command = command;
    options.env = {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    Outcome outcome = run("", options);
    if (outcome.status != 0)
        throw std::runtime_error("tmux " + arguments.front() + " failed: " + outcome.err);
    return outcome.out;
}
