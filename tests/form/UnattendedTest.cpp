/*
 * Checks the answers given when nobody is there to respond: reports are ignored, questions come
 * back empty, progress lets the run continue, and a request to end the program throws.
 */
#include <gtest/gtest.h>
#include <stdexcept>

#include "form/Unattended.h"

namespace haldrim {
namespace {

TEST(UnattendedTest, AnErrorReportIsIgnoredAndEndingIsRefused) {
    Unattended nobody;
    MessageRequest report;
    report.buttons = MessageButtons::AbortRetryIgnore;
    report.defaultButton = 1;
    EXPECT_EQ(nobody.messageBox(report), MessageAnswer::Ignore);
    EXPECT_THROW(nobody.endProgram(), std::logic_error);
}

TEST(UnattendedTest, QuestionsAreCancelledAndRunsGoOn) {
    Unattended nobody;
    EXPECT_EQ(nobody.inputBox({"How many battles?", "Simulate", "1000"}), std::nullopt);
    EXPECT_EQ(nobody.fileDialog({}), std::nullopt);
    // The answer is true both midway and at the last step.
    EXPECT_TRUE(nobody.reportProgress(1, 2));
    EXPECT_TRUE(nobody.reportProgress(2, 2));
}

}  // namespace
}  // namespace haldrim
