#include "target.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

const Target& target()
{
    static const Target chosen = [] {
        const char* name = std::getenv("LEGNAGYOBB_TARGET");
        if (!name || std::string_view(name) == "native")
            return Target{false, {LEGNAGYOBB_PATH}, {}, "\n"};
#ifdef LEGNAGYOBB_WINDOWS_PROGRAM
        if (std::string_view(name) == "windows")
            // A prefix of the build's own, and Wine's own messages off, so
            // that standard error holds only the program's.
            return Target{true,
                          {LEGNAGYOBB_WINE, LEGNAGYOBB_WINDOWS_PROGRAM},
                          {"WINEPREFIX=" LEGNAGYOBB_WINE_PREFIX, "WINEDEBUG=-all"},
                          "\r\n"};
#endif
        throw std::runtime_error(std::string("LEGNAGYOBB_TARGET=") + name +
                                 ": no such program configured in this build");
    }();
    return chosen;
}
