// The forms in which the two numbers may be typed, and input that the
// program cannot use.

#include "child.hpp"
#include "expect.hpp"
#include "target.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

struct InputForm {
    const char* name;
    std::string input;
    int n, m;
};

void PrintTo(const InputForm& form, std::ostream* os)
{
    *os << ::testing::PrintToString(form.input);
}

class AcceptedInput : public ::testing::TestWithParam<InputForm> {};

TEST_P(AcceptedInput, GivesTheExactOutput)
{
    const InputForm& form = GetParam();
    expect_exact_output(form.input, form.n, form.m);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AcceptedInput,
    ::testing::Values(
        InputForm{"OneLine", "4 3", 4, 3},
        InputForm{"TwoLines", "4\n3\n", 4, 3},
        InputForm{"CarriageReturnLineEnds", "4\r\n3\r\n", 4, 3},
        InputForm{"AllKindsOfWhiteSpace", " \t\r\v\f\n5\v\f\t\r\n 2 \n", 5, 2},
        InputForm{"PlusSigns", "+4 +3", 4, 3},
        InputForm{"LeadingZeros", "0005 003", 5, 3},
        InputForm{"TextAfterTheSecondNumber", "4 3 abc\nxyz", 4, 3},
        InputForm{"LetterRightAfterTheSecondNumber", "4 3x", 4, 3},
        InputForm{"FractionAfterTheSecondNumber", "4 3.9", 4, 3}),
    [](const auto& info) { return std::string(info.param.name); });

struct Rejected {
    const char* name;
    std::string input;
    std::string out;     // the prompts written before the run stopped
    std::string reason;  // part of the message on standard error
};

void PrintTo(const Rejected& rejected, std::ostream* os)
{
    *os << ::testing::PrintToString(rejected.input);
}

class RejectedInput : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedInput, StopsWithOneMessageLineAndStatus1)
{
    const Rejected& rejected = GetParam();
    Outcome outcome = run(rejected.input);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, rejected.out);
    expect_one_message_line(outcome, rejected.reason);
    EXPECT_NE(outcome.err.find("1 és 2147483647 közötti egész szám"), std::string::npos)
        << outcome.err;
}

const std::string only_n = "n= ? ";
const std::string both = "n= ? m= ? ";
const std::string bad_n = "az n értéke ";
const std::string bad_m = "az m értéke ";
const std::string missing = "hiányzik";
const std::string not_whole = "nem egész szám";
const std::string below_1 = "kisebb, mint 1";
const std::string too_big = "nagyobb, mint 2147483647";

INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedInput,
    ::testing::Values(
        Rejected{"EmptyInput", "", only_n, bad_n + missing},
        Rejected{"OnlyWhiteSpace", " \n\t\n", only_n, bad_n + missing},
        Rejected{"NoSecondNumber", "5", both, bad_m + missing},
        Rejected{"NoSecondNumberAfterLineEnd", "5\n", both, bad_m + missing},
        Rejected{"Letters", "abc 3", only_n, bad_n + not_whole},
        Rejected{"LoneSign", "+", only_n, bad_n + not_whole},
        Rejected{"SignThenBlank", "- 3 4", only_n, bad_n + not_whole},
        Rejected{"ArabicIndicDigit", "\u0663 2", only_n, bad_n + not_whole},
        Rejected{"FullwidthDigit", "4 \uff13", both, bad_m + not_whole},
        Rejected{"NulByte", std::string("\0 3", 3), only_n, bad_n + not_whole},
        Rejected{"NonTextByte", "\xff", only_n, bad_n + not_whole},
        Rejected{"FractionAsSecondNumber", "3.7 2", both, bad_m + not_whole},
        Rejected{"LetterAsSecondNumber", "5 x", both, bad_m + not_whole},
        Rejected{"ZeroN", "0 5", only_n, bad_n + below_1},
        Rejected{"HexReadsAsZero", "0x10 5", only_n, bad_n + below_1},
        Rejected{"NegativeN", "-5 5", only_n, bad_n + below_1},
        Rejected{"ZeroM", "5 0", both, bad_m + below_1},
        Rejected{"NegativeM", "5 -1", both, bad_m + below_1},
        Rejected{"SmallestIntM", "2147483647 -2147483648", both, bad_m + below_1},
        Rejected{"NOneAboveIntRange", "2147483648 1", only_n, bad_n + too_big},
        Rejected{"NFarAboveIntRange", "99999999999999999999999 1", only_n, bad_n + too_big},
        Rejected{"NOneBelowIntRange", "-2147483649 1", only_n, bad_n + below_1},
        Rejected{"MAboveIntRange", "5 2147483648", both, bad_m + too_big}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RejectedInput, ABadNStopsBeforeTheSecondPrompt)
{
    Child child;
    child.read_until("n= ? ");
    child.type("0\n");
    Outcome outcome = child.finish();  // would hang if m were still awaited
    EXPECT_FALSE(outcome.timed_out);
    EXPECT_EQ(outcome.out, "n= ? ");
    EXPECT_EQ(outcome.status, 1);
}

}  // namespace
