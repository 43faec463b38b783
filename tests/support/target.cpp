/*
 * Picks from the environment, once per process, the build that the tests start, and rewrites Linux
 * paths for programs under Wine.
 */
#include "target.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

// The builds configured besides the native one, as `foreign_targets`.
#include "foreign_targets.hpp"

const Target& target()
{
    // Kept from the first successful call, so later changes to the environment go unseen; after a
    // throw, the next call chooses again.
    static const Target chosen = [] {
        const char* name = std::getenv("LEGNAGYOBB_TARGET");
        if (!name || std::string_view(name) == "native")
            return Target{.name = "native",
                          .command = {LEGNAGYOBB_PATH},
                          .preload = {"LD_PRELOAD=" FIXED_CLOCK_PATH}};
        for (const Target& foreign : foreign_targets)
            if (foreign.name == name)
                return foreign;
        throw std::runtime_error(std::string("LEGNAGYOBB_TARGET=") + name +
                                 ": no such program configured in this build");
    }();
    return chosen;
}

std::string windows_path(const std::string& path)
{
    // Expects an absolute path: "/tmp/a" becomes "Z:\tmp\a", while "a" would give "Z:a", relative
    // to the drive's current directory.
    std::string windows = "Z:" + path;
    std::replace(windows.begin(), windows.end(), '/', '\\');
    return windows;
}
