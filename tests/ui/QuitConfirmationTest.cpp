/*
 * Checks the question Form_QueryUnload asks before the window closes and what each answer leads
 * to. The platform records the request, and a test queues the answer before making the call. The
 * result is true when the window may close, and a refusal must leave the typed army as it was.
 */
#include "ShellFixture.h"

#include "ui/QuitConfirmation.h"

namespace haldrim::test {
namespace {

using QuitConfirmationTest = ShellFixture;

TEST_F(QuitConfirmationTest, AsksYesOrNoWithoutAnIconYesTheDefault) {
    Form_QueryUnload(form());
    ASSERT_EQ(platform.messages.size(), 1U);
    const MessageRequest& question = platform.messages[0];
    EXPECT_EQ(question.text, "Are you sure you wish to quit?");
    EXPECT_EQ(question.title, "Quit Haldrim?");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::None);
    // Buttons count from 1, so this is the Yes of the Yes and No pair.
    EXPECT_EQ(question.defaultButton, 1);
}

TEST_F(QuitConfirmationTest, OnlyYesLetsTheWindowClose) {
    // Ok is not among the buttons offered, yet it is tried too: an answer other than Yes must keep
    // the window open.
    const struct {
        MessageAnswer answer;
        bool closes;
    } cases[] = {{MessageAnswer::Yes, true}, {MessageAnswer::No, false}, {MessageAnswer::Ok, false}};
    for (const auto& c : cases) {
        platform.messageAnswers.push_back(c.answer);
        EXPECT_EQ(Form_QueryUnload(form()), c.closes);
    }
}

TEST_F(QuitConfirmationTest, AnsweringNoKeepsTheEdits) {
    form().txtArmyName.setText("Iron Legion");
    form().txtUnitNum[0].setText("250");
    // A copy, not a reference, so a later change to the record would show up against it.
    const ArmyRecord before = form().armies.SideArmy[0];
    platform.messageAnswers.push_back(MessageAnswer::No);
    EXPECT_FALSE(Form_QueryUnload(form()));
    EXPECT_EQ(form().txtArmyName.text(), "Iron Legion");
    EXPECT_EQ(form().txtUnitNum[0].text(), "250");
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, before.ArmyName);
    EXPECT_EQ(form().armies.SideArmy[0].UnitNum[0], before.UnitNum[0]);
}

}  // namespace
}  // namespace haldrim::test
