/*
 * Checks how a failure pending on the form becomes an error message and what each answer to it
 * does. A test stores number and description in pendingFailure, queues an answer and calls
 * ShowError, which shows the report and sets the number back to 0. Number 0 means that nothing is
 * pending, so a further call shows nothing.
 */
#include <gtest/gtest.h>
#include <string>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "core/Random.h"
#include "files/ErrorReport.h"

namespace haldrim {
namespace {

// Starts with a line break although the text before it already ends in one, which leaves a blank
// line between the failure and the advice.
constexpr const char* kAdvice =
    "\r\nPress Ignore to continue.\r\n"
    "If you press Abort, the program will end and you will lose any unsaved data.\r\n"
    "If this error occurs again, try reinstalling Haldrim.\r\n";

class ErrorReportTest : public ::testing::Test {
protected:
    void fail(std::int32_t number, std::string description) {
        form.pendingFailure = {number, std::move(description)};
    }

    test::FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
};

struct MessageCase {
    std::int32_t number;
    const char* description;
    const char* context;
    std::string expected;
};

class ErrorMessageTest : public ErrorReportTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(ErrorMessageTest, ShowsTheFailureLineByLine) {
    const MessageCase& c = GetParam();
    fail(c.number, c.description);
    platform.messageAnswers.push_back(MessageAnswer::Ignore);
    ShowError(form, c.context);
    ASSERT_EQ(platform.messages.size(), 1U);
    const MessageRequest& shown = platform.messages[0];
    EXPECT_EQ(shown.text, c.expected + kAdvice);
    EXPECT_EQ(shown.title, "Error!");
    EXPECT_EQ(shown.buttons, MessageButtons::AbortRetryIgnore);
    EXPECT_EQ(shown.icon, MessageIcon::Critical);
    // Ignore is the third button, so a hasty Enter does not end the program.
    EXPECT_EQ(shown.defaultButton, 3);
}

// An empty context drops the whole "Raised while" line, while an empty description keeps its
// quotes. The smallest number is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(
    Texts, ErrorMessageTest,
    ::testing::Values(
        MessageCase{70, "Permission denied", "Saving an army",
                    "Error 70: 'Permission denied'.\r\nRaised while Saving an army\r\n"},
        MessageCase{13, "Permission denied", "", "Error 13: 'Permission denied'.\r\n"},
        MessageCase{-2147483647 - 1, "It's 'quoted'", "loading an army file",
                    "Error -2147483648: 'It's 'quoted''.\r\nRaised while loading an army file\r\n"},
        MessageCase{1001, "", "Loading an army", "Error 1001: ''.\r\nRaised while Loading an army\r\n"}));

TEST_F(ErrorReportTest, NothingPendingShowsNothing) {
    // The number alone decides whether something is pending.
    form.pendingFailure.description = "stale text without a number";
    ShowError(form, "Loading an army");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ErrorReportTest, RetryAndIgnoreBothClearTheFailure) {
    for (const MessageAnswer answer : {MessageAnswer::Retry, MessageAnswer::Ignore}) {
        platform.messages.clear();
        fail(2, "No such file or directory");
        platform.messageAnswers.push_back(answer);
        ShowError(form, "Loading an army");
        EXPECT_EQ(form.pendingFailure.number, 0);
        // Nothing is pending any more, so the count below must stay at one.
        ShowError(form, "loading an army file");
        EXPECT_EQ(platform.messages.size(), 1U);
    }
    EXPECT_EQ(platform.programEnded, 0);
}

TEST_F(ErrorReportTest, AbortEndsTheProgramAtOnce) {
    fail(28, "No space left on device");
    platform.messageAnswers.push_back(MessageAnswer::Abort);
    EXPECT_THROW(ShowError(form, "Saving an army"), test::ProgramEnded);
    EXPECT_EQ(platform.programEnded, 1);
    // The failure is cleared before the program ends, although ShowError does not return.
    EXPECT_EQ(form.pendingFailure.number, 0);
}

}  // namespace
}  // namespace haldrim
