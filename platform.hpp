// What differs between Windows, the POSIX systems and the page: the calls
// that main.cpp makes and platform.cpp gives, a line of contract each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the person's typing, as a terminal echoes it, has left the cursor
// since the last prompt.
enum Cursor {
    // Not moved on: nothing typed since the prompt, or only the rest of a
    // line whose echo came before it. After the prompt where the prompts are
    // on the terminal, else at a line's start.
    after_the_prompt,
    // The typing ended a line: at a line's start.
    at_a_line_start,
    // The input ended within a typed line, as Ctrl-D there ends it: after
    // the typed characters.
    within_a_typed_line,
};

// Sets up the run: a pause at exit on a Windows console of its own, the
// system's reasons in the person's language, a file too large made an error.
void prepare_the_platform();
// The bytes that each write of a list takes, at most `most`; a pipe grows.
std::size_t bytes_per_write(std::size_t most);
// Writes all the bytes to standard output; false, errno set, if a write fails.
bool write_out(const char* data, std::size_t size);
// Writes the message, its lines and line ends, to standard error in one
// write, at a terminal starting on a line of its own.
void write_message(std::string_view message, Cursor cursor);
// The bytes that standard input holds now, up to `most`: what has already
// arrived, never waiting for more.
std::string input_already_arrived(std::size_t most);
