/*
 * Drives a ProgressLine with a string stream and a settable clock, so a test moves time by
 * assigning to now and then compares the exact characters written, carriage returns included.
 */
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "cli/ProgressLine.h"

namespace haldrim::test {
namespace {

class ProgressLineTest : public ::testing::Test {
protected:
    std::ostringstream out;
    double now = 100.0;
    ProgressLine line{out, [this] { return now; }};
};

TEST_F(ProgressLineTest, SaysNothingDuringTheFirstSecond) {
    now = 100.9;
    line.report(10, 1000);
    line.finish();
    EXPECT_EQ(out.str(), "");
}

TEST_F(ProgressLineTest, RewritesItselfInPlaceAndIsWipedAtTheEnd) {
    now = 101.0;
    line.report(10, 1000);  // 1 s for 10: 99 s to go
    EXPECT_EQ(out.str(), "\r10 of 1000 battles, about 1 min 39 s left");
    now = 101.1;
    line.report(11, 1000);
    EXPECT_EQ(out.str(), "\r10 of 1000 battles, about 1 min 39 s left") << "too soon to write again";
    now = 111.0;
    line.report(990, 1000);
    const std::string second = "\r990 of 1000 battles, about 1 s left";
    // The old text has 41 characters and the new one 35 without its carriage return, so 6 blanks
    // must cover what is left of the old.
    const std::string blanks(
        std::string("10 of 1000 battles, about 1 min 39 s left").size() - (second.size() - 1), ' ');
    EXPECT_EQ(out.str().substr(out.str().size() - second.size() - blanks.size()), second + blanks);
    out.str("");
    // The clock has not moved since the last write, yet the finished count wipes the line at once.
    line.report(1000, 1000);
    EXPECT_EQ(out.str(), "\r" + std::string(second.size() - 1, ' ') + "\r");
    out.str("");
    line.finish();
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace haldrim::test
