// A row of a table of sizes: the n and the m that a test types.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct Sizes {
    int n, m;
};

inline void PrintTo(const Sizes& sizes, std::ostream* os)
{
    *os << "n=" << sizes.n << " m=" << sizes.m;
}

// "n4_m3". Built up step by step: g++ 12 warns falsely (-Wrestrict) on a
// literal followed by + and a temporary string.
inline std::string sizes_name(const ::testing::TestParamInfo<Sizes>& info)
{
    std::string name = "n";
    name += std::to_string(info.param.n);
    name += "_m";
    name += std::to_string(info.param.m);
    return name;
}
