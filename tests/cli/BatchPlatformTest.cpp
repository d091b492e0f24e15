/*
 * Checks the answers a platform without windows gives when the program asks a question: a message
 * box is answered from its buttons and default button, the other dialogs from answers set
 * beforehand. Requests go straight to a BatchPlatform and the replies are compared.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "cli/BatchPlatform.h"

namespace haldrim::test {
namespace {

// An error report is answered with Ignore even if its default is another button. For Yes and No
// the default decides, and a default of 7, which names no button, falls back to the first.
TEST(BatchPlatformTest, AnErrorReportIsIgnoredWhateverItsDefault) {
    BatchPlatform platform(".");
    const struct {
        MessageButtons buttons;
        int defaultButton;
        MessageAnswer answer;
    } cases[] = {
        {MessageButtons::AbortRetryIgnore, 1, MessageAnswer::Ignore},
        {MessageButtons::AbortRetryIgnore, 2, MessageAnswer::Ignore},
        {MessageButtons::AbortRetryIgnore, 3, MessageAnswer::Ignore},
        {MessageButtons::YesNo, 1, MessageAnswer::Yes},
        {MessageButtons::YesNo, 2, MessageAnswer::No},
        {MessageButtons::YesNo, 7, MessageAnswer::Yes},
        {MessageButtons::Ok, 1, MessageAnswer::Ok},
    };
    for (const auto& c : cases) {
        MessageRequest request;
        request.buttons = c.buttons;
        request.defaultButton = c.defaultButton;
        EXPECT_EQ(platform.messageBox(request), c.answer) << c.defaultButton;
    }
    // Each question is also kept, one entry per call.
    EXPECT_EQ(platform.messages().size(), std::size(cases));
}

TEST(BatchPlatformTest, DialogsGiveThePresetAnswers) {
    BatchPlatform platform(".");
    InputRequest input;
    input.defaultAnswer = "1000";
    EXPECT_EQ(platform.inputBox(input), "1000");
    platform.setInputAnswer("12");
    EXPECT_EQ(platform.inputBox(input), "12");

    const FileDialogRequest open;
    EXPECT_EQ(platform.fileDialog(open), std::nullopt);
    // The preset file answers only the army dialog; a request to save a report still gets nothing,
    // so a report cannot overwrite the army file.
    platform.setFileAnswer("Side A.Army");
    FileDialogRequest report;
    report.kind = FileDialogKind::Save;
    report.category = FileCategory::BattleReport;
    EXPECT_EQ(platform.fileDialog(report), std::nullopt) << "the army file is no report's name";
    EXPECT_EQ(platform.fileDialog(open), "Side A.Army");
    platform.setFileAnswer(std::nullopt);
    EXPECT_EQ(platform.fileDialog(open), std::nullopt);
}

}  // namespace
}  // namespace haldrim::test
