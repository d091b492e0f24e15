/*
 * Checks how a typed loss threshold is read, as a percentage or as a number of soldiers. Each
 * reading gives three things that must agree: the steps to compare losses with, the number as
 * written back, and a problem text. Either there are steps and no problem, or a problem and no
 * steps. The percentages run through a table of cases, the soldiers through a list of pairs.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "session/LossThreshold.h"

namespace haldrim::test {
namespace {

struct ThresholdCase {
    const char* typed;
    // The user's decimal separator. The other mark is refused rather than skipped, so "12.5" with
    // a comma set is not taken for 125.
    const char* decimal;
    // Hundredths of a percent, so 12.5 is 1250; nullopt where the text must be refused.
    std::optional<std::int64_t> steps;
    // The number in its shortest form, without outer spaces or needless zeros: "007.250" becomes
    // "7.25". Empty when the text is refused.
    const char* shown;
};

// Casualties are counted in hundredths of a percent, and so are thresholds.
const ThresholdCase kPercentCases[] = {
    {"33", ".", 3300, "33"},
    {"  12.5\t", ".", 1250, "12.5"},
    {"12,5", ",", 1250, "12,5"},
    {"0", ".", 0, "0"},
    {".5", ".", 50, "0.5"},
    {"7.", ".", 700, "7"},
    {"007.250", ".", 725, "7.25"},
    {"16.65", ".", 1665, "16.65"},
    {"16.659", ".", std::nullopt, ""},
    {"0.07", ".", 7, "0.07"},
    {"1000", ".", 100000, "1000"},
    {"1000.00", ".", 100000, "1000"},
    {"1000.001", ".", std::nullopt, ""},
    {"1001", ".", std::nullopt, ""},
    {"99999999999999999999999", ".", std::nullopt, ""},
    {"1e999", ".", std::nullopt, ""},
    {"abc", ".", std::nullopt, ""},
    {"", ".", std::nullopt, ""},
    {"   ", ".", std::nullopt, ""},
    {".", ".", std::nullopt, ""},
    {"-5", ".", std::nullopt, ""},
    {"+5", ".", std::nullopt, ""},
    {"12.5.3", ".", std::nullopt, ""},
    {"12.5", ",", std::nullopt, ""},
    {"33 %", ".", std::nullopt, ""},
    {"3 3", ".", std::nullopt, ""},
};

// Fractions such as 16.65 have no exact binary form, yet must give exactly 1665 steps. A third
// decimal is refused and not rounded, even in 1000.001, just past the upper limit.
TEST(PercentThresholdTest, ReadsExactlyOrAsksForAPercentage) {
    for (const ThresholdCase& c : kPercentCases) {
        const LossThreshold read = percentThreshold(c.typed, {c.decimal, "'"});
        EXPECT_EQ(read.steps, c.steps) << '"' << c.typed << '"';
        EXPECT_EQ(read.shown, c.shown) << '"' << c.typed << '"';
        EXPECT_EQ(read.problem.empty(), c.steps.has_value()) << '"' << c.typed << '"';
    }
    EXPECT_EQ(percentThreshold("abc", {}).problem,
              "type a percentage from 0 to 1000 with at most two decimals, such as 33 or 12.5");
    // The example in the request follows the user's separator, so that typing it as shown works.
    EXPECT_EQ(percentThreshold("abc", {",", "."}).problem,
              "type a percentage from 0 to 1000 with at most two decimals, such as 33 or 12,5");
}

TEST(SoldierThresholdTest, ReadsAWholeNumberOrAsksForOne) {
    // The first pair spells out its type for the whole list; the braced ones after it convert to
    // that. The limit of 16000000000 is accepted and one more is refused. It doesn't fit in 32
    // bits, and the 23 digits further down don't fit in 64.
    for (const auto& [typed, steps] : {std::pair<const char*, std::optional<std::int64_t>>{"100", 100},
                                       {" 0 ", 0},
                                       {"0042", 42},
                                       {"16000000000", 16000000000},
                                       {"16000000001", std::nullopt},
                                       {"99999999999999999999999", std::nullopt},
                                       {"1,000", std::nullopt},
                                       {"12.5", std::nullopt},
                                       {"1e999", std::nullopt},
                                       {"-3", std::nullopt},
                                       {"abc", std::nullopt},
                                       {"", std::nullopt}}) {
        const LossThreshold read = soldierThreshold(typed);
        EXPECT_EQ(read.steps, steps) << '"' << typed << '"';
        EXPECT_EQ(read.problem.empty(), steps.has_value()) << '"' << typed << '"';
    }
    EXPECT_EQ(soldierThreshold("0042").shown, "42");
    EXPECT_EQ(soldierThreshold("abc").problem, "type a whole number of soldiers from 0 to 16000000000");
}

}  // namespace
}  // namespace haldrim::test
