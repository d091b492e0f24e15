/*
 * Checks that a snapshot of the form brings back its records and controls, quietly and completely.
 * The fixture raises two armies, shows the combat tab and counts the handlers that run. Each test
 * plays scripted battles and restores a snapshot, then compares a new snapshot and the description
 * of each control. An observer bound to the form records which controls the view is told of.
 */
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "../form/RecordingObserver.h"
#include "ControlDescription.h"
#include "PlayedProgram.h"
#include "form/ModelSnapshot.h"

namespace haldrim {
namespace {

using test::describeAll;

class ModelSnapshotTest : public testing::Test {
protected:
    void SetUp() override {
        test::raiseArmies(form());
        form().TabStrip.select(kTabCombat);
        // Attached last, when the armies are raised. The count runs on through a test, so tests
        // set it to 0 just before the restore they measure.
        test::countHandlerRuns(form(), handlerRuns);
    }

    MainForm& form() { return started.form(); }

    test::StartedProgram started;
    int handlerRuns = 0;
};

TEST_F(ModelSnapshotTest, RestoringPutsBackEveryRecordAndControlWithoutRunningAHandler) {
    const ModelSnapshot before = takeSnapshot(form());
    const std::vector<std::string> shownBefore = describeAll(form());
    const Armies armiesBefore = form().armies;
    // A few single values are kept besides the snapshot, so that the check doesn't rest on the
    // snapshot's own comparison alone.
    const std::string resultBefore = form().txtResult[0].text();
    const std::string winnerBefore = form().lblWinner.caption();
    const std::string lossBefore = form().txtLoses[8].text();
    const std::string countBefore = form().txtUnitNum[0].text();
    const std::string battleBefore = form().txtBattleResults.textRTF();

    test::playBattles(form(), started.random);
    test::editArmies(form());
    // The play must have used up its scripted dice, and the state must really have changed;
    // otherwise the restore would have nothing to put back and would pass idly.
    ASSERT_EQ(started.random.remaining(), 0U);
    ASSERT_NE(takeSnapshot(form()), before);
    ASSERT_NE(form().armies, armiesBefore);

    test::RecordingObserver observer;
    // Bound after the play, so that it records the changes of the restore alone.
    form().bind(&observer);
    const std::vector<std::string> shownAfterPlay = describeAll(form());
    handlerRuns = 0;

    restoreSnapshot(form(), before);

    EXPECT_EQ(handlerRuns, 0);
    EXPECT_EQ(takeSnapshot(form()), before);
    EXPECT_EQ(form().armies, armiesBefore);
    EXPECT_EQ(describeAll(form()), shownBefore);
    EXPECT_EQ(form().txtResult[0].text(), resultBefore);
    EXPECT_EQ(form().lblWinner.caption(), winnerBefore);
    EXPECT_EQ(form().txtLoses[8].text(), lossBefore);
    EXPECT_EQ(form().txtUnitNum[0].text(), countBefore);
    EXPECT_EQ(form().txtBattleResults.textRTF(), battleBefore);

    // The view hears of exactly the controls whose state differed, once each.
    std::set<const Control*> differed;
    // The descriptions stand in the order of controls(), so one index finds both a control and its
    // text.
    for (std::size_t i = 0; i < form().controls().size(); ++i) {
        if (shownAfterPlay[i] != shownBefore[i]) {
            differed.insert(form().controls()[i]);
        }
    }
    const std::set<const Control*> told(observer.changed.begin(), observer.changed.end());
    // A set drops repeats; equal sizes therefore mean that no control was told of twice.
    EXPECT_EQ(told.size(), observer.changed.size());
    EXPECT_EQ(told, differed);
    // Controls that the play and the edits are known to change. They keep the comparison above
    // from passing with two empty sets.
    const std::vector<const Control*> played = {
        &form().txtResult[0], &form().chkMinus5,       &form().txtVictorDesc, &form().txtUnitNum[1],
        &form().FrameCombat,  form().chkMisc[5].get(), &form().TabStrip};
    for (const Control* control : played) {
        EXPECT_TRUE(told.contains(control)) << control->name();
    }
}

// Playing the same script again from the restored state must end in the same place. State that the
// snapshot missed would show here if it affects the play, even if no control displays it.
TEST_F(ModelSnapshotTest, RestoredProgramPlaysOnAsTheOriginalDid) {
    const ModelSnapshot before = takeSnapshot(form());
    test::playBattles(form(), started.random);
    const ModelSnapshot afterFirstPlay = takeSnapshot(form());
    const std::vector<std::string> shownAfterFirstPlay = describeAll(form());

    restoreSnapshot(form(), before);
    test::playBattles(form(), started.random);

    EXPECT_EQ(takeSnapshot(form()), afterFirstPlay);
    EXPECT_EQ(describeAll(form()), shownAfterFirstPlay);
}

// Restoring must compare before it writes: controls that already hold the wanted state stay
// silent.
TEST_F(ModelSnapshotTest, RestoringTheStateShownTellsTheViewNothing) {
    test::playBattles(form(), started.random);
    test::RecordingObserver observer;
    form().bind(&observer);
    handlerRuns = 0;

    restoreSnapshot(form(), takeSnapshot(form()));

    EXPECT_TRUE(observer.changed.empty());
    EXPECT_EQ(handlerRuns, 0);
}

}  // namespace
}  // namespace haldrim
