/*
 * Checks the names of the journal's undo and redo steps and the callback that tells of each
 * change. The fixture attaches the steps to a running program's journal; the tests then play and
 * apply a battle through the form's buttons. They compare the callback's counter and the step
 * names with the soldiers left in the armies.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include "JournalFixture.h"
#include "session/JournalUndoSteps.h"

namespace haldrim::test {
namespace {

class JournalUndoStepsTest : public JournalFixture {
protected:
    void SetUp() override {
        // The base goes first: it raises the armies, and steps attached afterwards start counting
        // from zero.
        JournalFixture::SetUp();
        steps = std::make_unique<JournalUndoSteps>(journal(), [this] { ++changes; });
    }

    void applyToSideB() {
        rollAll(15, 4, 10);
        form().cmdApplyCasualties[1].click();
    }

    int changes = 0;
    // Declared after changes, so it is destroyed first and its callback can't outlive the counter.
    std::unique_ptr<JournalUndoSteps> steps;
};

TEST_F(JournalUndoStepsTest, NamesTheStepsOfTheHistoryAndTellsEachChange) {
    EXPECT_EQ(steps->undoStep(), std::nullopt);
    EXPECT_EQ(steps->redoStep(), std::nullopt);

    applyToSideB();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(steps->undoStep(), "Apply Casualties to Side B");
    EXPECT_EQ(steps->redoStep(), std::nullopt);

    const std::int32_t left = form().armies.SideArmy[1].UnitNum[0];
    // Without a real loss, the undo back to 300 would prove nothing.
    ASSERT_LT(left, 300);
    steps->undo();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], 300);
    EXPECT_EQ(steps->undoStep(), std::nullopt);
    EXPECT_EQ(steps->redoStep(), "Apply Casualties to Side B");

    steps->redo();
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], left);
    EXPECT_EQ(steps->undoStep(), "Apply Casualties to Side B");
}

TEST_F(JournalUndoStepsTest, TellsNothingOnceGone) {
    steps.reset();
    applyToSideB();
    EXPECT_EQ(changes, 0);
    // The journal did record a step, so the count of zero comes from the steps being gone.
    EXPECT_TRUE(journal().history().canUndo());
}

}  // namespace
}  // namespace haldrim::test
