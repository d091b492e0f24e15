/*
 * Checks how the program remembers which file holds each side's army and whether the army on the
 * form still matches it. The tests drive the form itself: armies come in through load, go out
 * through the save button, and change by typing, swaps, casualties, undo and redo. After a step
 * they read file and differs for a side, 0 for Side A and 1 for Side B, or the text that names the
 * unsaved armies.
 */
#include <gtest/gtest.h>
#include <string>

#include "JournalFixture.h"
#include "UserEdits.h"
#include "session/SavedArmies.h"

namespace haldrim::test {
namespace {

class SavedArmiesTest : public JournalFixture {
protected:
    const SavedArmies& saved() { return started.program.savedArmies(); }
    std::string text() { return unsavedArmiesText(saved(), form()); }

    // The tab decides whose army is saved, and the path is queued before the click because the
    // click is what asks for it.
    void save(int side, const std::string& path) {
        form().TabStrip.select(kTabSideA + side);
        started.platform.fileDialogAnswers.push_back(path);
        form().cmdSaveArmy.click();
    }

    // Of their own levels, so that loading one changes what the other faces.
    void loadBoth() {
        load(0, armyFile("Iron Legion", 300, 4.0F));
        load(1, armyFile("Hill Clans", 100, 7.0F));
    }
};

// Uses a program of its own, since the fixture's armies are already edited when a test begins.
TEST(SavedArmiesStartTest, TheArmiesStartUpLeftAreNoUnsavedWorkUntilEdited) {
    StartedProgram started;
    const SavedArmies& saved = started.program.savedArmies();
    EXPECT_FALSE(saved.differs(0));
    EXPECT_FALSE(saved.differs(1));
    // Having no file is not unsaved work in itself: the name stays empty while differs is false.
    EXPECT_EQ(saved.file(0), "");
    EXPECT_EQ(unsavedArmiesText(saved, started.form()), "");

    started.form().TabStrip.select(kTabSideA);
    typeInto(started.form(), started.form().txtArmyName, "Iron Legion");
    EXPECT_TRUE(saved.differs(0));
    EXPECT_FALSE(saved.differs(1));
    EXPECT_EQ(unsavedArmiesText(saved, started.form()), "Side A: Iron Legion, not saved");
}

TEST_F(SavedArmiesTest, EditedArmiesThatNeverHadAFileAreNamedSideBySide) {
    EXPECT_EQ(text(), "Side A: Ironguard, not saved \u00b7 Side B: not saved");
}

TEST_F(SavedArmiesTest, LoadedArmiesMatchTheirFilesThoughEachFacesTheOthersLevel) {
    // Side B comes in at level 7 after Side A was loaded, so a comparison that counted the faced
    // level would report Side A as changed.
    loadBoth();
    EXPECT_EQ(saved().file(0), folder.file("Iron Legion.Army"));
    EXPECT_EQ(saved().file(1), folder.file("Hill Clans.Army"));
    EXPECT_FALSE(saved().differs(0));
    EXPECT_FALSE(saved().differs(1));
    EXPECT_EQ(text(), "");
}

TEST_F(SavedArmiesTest, SwappedArmiesKeepTheirFilesAndUndoGivesThemBack) {
    loadBoth();
    journal().swapSides();
    EXPECT_EQ(saved().file(0), folder.file("Hill Clans.Army"));
    EXPECT_EQ(saved().file(1), folder.file("Iron Legion.Army"));
    EXPECT_EQ(text(), "");
    journal().undo();
    EXPECT_EQ(saved().file(0), folder.file("Iron Legion.Army"));
    EXPECT_EQ(text(), "");
    journal().redo();
    EXPECT_EQ(saved().file(1), folder.file("Iron Legion.Army"));
    EXPECT_EQ(text(), "");
}

TEST_F(SavedArmiesTest, ASideSavingOverTheOthersFileTakesItFromTheOther) {
    loadBoth();
    // Side A's army is untouched in memory, but its file now holds the Hill Clans, so Side A has
    // no file that matches.
    save(1, folder.file("Iron Legion.Army"));
    EXPECT_EQ(saved().file(1), folder.file("Iron Legion.Army"));
    EXPECT_EQ(text(), "Side A: Iron Legion, not saved") << "the file holds Side B's army now";
}

TEST_F(SavedArmiesTest, AnEditDiffersAndEditingBackMatchesAgain) {
    loadBoth();
    form().TabStrip.select(kTabSideB);
    typeInto(form(), form().txtUnitNum[0], "90");
    EXPECT_EQ(text(), "Side B: Hill Clans, not saved");
    // The match goes by content, not by a mark set on the first edit: 100 is what the file holds.
    typeInto(form(), form().txtUnitNum[0], "100");
    EXPECT_EQ(text(), "");
}

TEST_F(SavedArmiesTest, SaveMakesTheFileTheSidesAndWhatItHeldBeforeNoLongerCounts) {
    loadBoth();
    const std::string legion = folder.file("Iron Legion.Army");
    form().TabStrip.select(kTabSideA);
    typeInto(form(), form().txtUnitNum[0], "250");
    const std::string copy = folder.file("Legion copy.Army");
    save(0, copy);
    EXPECT_FALSE(saved().differs(0));
    EXPECT_EQ(saved().file(0), copy);

    // Back as the first file holds it, which is still on disk.
    typeInto(form(), form().txtUnitNum[0], "300");
    // Two files are known for this side now, 300 in the first and 250 in the copy, so typing 300
    // moves it back to the first.
    EXPECT_FALSE(saved().differs(0));
    EXPECT_EQ(saved().file(0), legion);

    // Written over with 250, the first file no longer holds 300.
    typeInto(form(), form().txtUnitNum[0], "250");
    save(0, legion);
    typeInto(form(), form().txtUnitNum[0], "300");
    // Both files hold 250 at this point, so 300 matches neither, and file keeps naming the one
    // saved last.
    EXPECT_TRUE(saved().differs(0));
    EXPECT_EQ(saved().file(0), legion);
}

TEST_F(SavedArmiesTest, UndoOfALoadGivesBackTheFileOfTheArmyItReplaced) {
    load(0, armyFile("Iron Legion", 300, 4.0F));
    load(0, armyFile("Hill Clans", 100, 7.0F));
    EXPECT_EQ(saved().file(0), folder.file("Hill Clans.Army"));

    journal().undo();
    EXPECT_EQ(form().armies.SideArmy[0].ArmyName, "Iron Legion");
    EXPECT_EQ(saved().file(0), folder.file("Iron Legion.Army"));
    EXPECT_FALSE(saved().differs(0));

    // The second undo goes back past the first load, to the fixture's own armies that never had a
    // file.
    journal().undo();
    EXPECT_EQ(text(), "Side A: Ironguard, not saved \u00b7 Side B: not saved");

    journal().redo();
    journal().redo();
    EXPECT_EQ(saved().file(0), folder.file("Hill Clans.Army"));
    EXPECT_FALSE(saved().differs(0));
}

TEST_F(SavedArmiesTest, AppliedCasualtiesDifferUntilUndoneAndAgainWhenRedone) {
    loadBoth();
    form().TabStrip.select(kTabCombat);
    rollAll(15, 4, 10, 0.5);
    form().cmdApplyCasualties[1].click();
    // Without a real loss Side B would still match its file and the checks below would test
    // nothing.
    ASSERT_LT(form().armies.SideArmy[1].UnitNum[0], 100);
    EXPECT_EQ(text(), "Side B: Hill Clans, not saved");

    journal().undo();
    EXPECT_EQ(text(), "");
    journal().redo();
    EXPECT_EQ(text(), "Side B: Hill Clans, not saved");
}

}  // namespace
}  // namespace haldrim::test
