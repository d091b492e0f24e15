/*
 * These tests check that copyProgram gives an independent program that stands where the original
 * stands and plays on the same way. The fixture plays a game on the original, binds a recording
 * view to it and only then copies it, giving the copy its own platform and random source.
 * Snapshots and control descriptions are compared across the two, while the view shows whether the
 * original was disturbed.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../files/TempFolder.h"
#include "../form/RecordingObserver.h"
#include "ControlDescription.h"
#include "FakePlatform.h"
#include "PlayedProgram.h"
#include "form/ModelSnapshot.h"
#include "session/ProgramCopy.h"

#include "core/Random.h"

namespace haldrim {
namespace {

using test::describeAll;

// A program mid-game, with the view bound, and a copy of it beside it.
class ProgramCopyTest : public testing::Test {
protected:
    // The view is bound after the armies and battles and before the copy, so anything it records
    // comes from the copying or from what follows.
    void SetUp() override {
        test::raiseArmies(original());
        test::playBattles(original(), started.random);
        original().bind(&view);
        copy = copyProgram(started.program, copyPlatform, copyRandom);
    }

    MainForm& original() { return started.form(); }

    // The same session on either program, fed the same draws.
    static void playOn(MainForm& form, ScriptedRandom& random, test::FakePlatform& platform) {
        test::editArmies(form);
        test::playBattles(form, random);
        // The answer and all the draws are queued before the click, since the simulation asks and
        // rolls within it. Three battles take three faces and one plain draw each; the first faces
        // are 12, 13 and 14.
        platform.inputAnswers.push_back("3");
        for (int battle = 0; battle < 3; ++battle) {
            for (const int face : {12 + battle, 6, 9}) {
                random.pushFace(face);
            }
            random.push(0.5);
        }
        form.cmdSimulate.click();
    }

    test::StartedProgram started;
    test::RecordingObserver view;
    test::FakePlatform copyPlatform;
    ScriptedRandom copyRandom;
    // Declared last, so it is destroyed before the platform and random source it was made with.
    std::unique_ptr<Program> copy;
};

TEST_F(ProgramCopyTest, StartsWhereTheOriginalStandsWithoutTouchingIt) {
    EXPECT_EQ(takeSnapshot(copy->form()), takeSnapshot(original()));
    EXPECT_EQ(describeAll(copy->form()), describeAll(original()));
    EXPECT_TRUE(view.changed.empty());
    EXPECT_TRUE(view.added.empty());
    EXPECT_TRUE(copyPlatform.messages.empty());
}

TEST_F(ProgramCopyTest, PlaysOnExactlyAsTheOriginal) {
    const ModelSnapshot originalBefore = takeSnapshot(original());

    // The copy plays first, while the original stands still, so any state the two shared would
    // show as a change in the original's snapshot.
    playOn(copy->form(), copyRandom, copyPlatform);
    EXPECT_EQ(takeSnapshot(original()), originalBefore);
    EXPECT_TRUE(view.changed.empty());

    playOn(original(), started.random, started.platform);
    // Nothing left in either queue means both programs used the whole script, so neither skipped a
    // roll.
    EXPECT_EQ(started.random.remaining(), 0U);
    EXPECT_EQ(copyRandom.remaining(), 0U);
    EXPECT_EQ(takeSnapshot(copy->form()), takeSnapshot(original()));
    EXPECT_EQ(describeAll(copy->form()), describeAll(original()));
    ASSERT_EQ(copyPlatform.messages.size(), started.platform.messages.size());
    // Guards the calls to back() below; the sizes are already known to be equal, so this covers
    // both lists.
    ASSERT_FALSE(copyPlatform.messages.empty());
    EXPECT_EQ(copyPlatform.messages.back().text, started.platform.messages.back().text);
}

TEST(ProgramCopyOfALongCatalogueTest, GreysOutTheRowsTheOriginalGreysOut) {
    const test::TempFolder folder;
    std::string catalogue;
    // Each row is two lines, a name and a number, and 101 of them make a catalogue whose last row
    // comes up disabled.
    for (int row = 1; row <= 101; ++row) {
        catalogue += "Row\r\n1\r\n";
    }
    test::writeBytes(folder.file("modif.txt"), catalogue);
    test::FakePlatform platform;
    ScriptedRandom random;
    Program original(platform, random);
    original.form().CataloguePath = folder.file("modif.txt");
    original.Form_Load();
    test::FakePlatform copyPlatform;
    ScriptedRandom copyRandom;
    const std::unique_ptr<Program> copy = copyProgram(original, copyPlatform, copyRandom);
    // Index 0 counts as well, so 101 rows give 102 boxes and the last row is index 101.
    ASSERT_EQ(copy->form().chkMisc.size(), 102U);
    EXPECT_FALSE(copy->form().chkMisc[101]->enabled());
    EXPECT_EQ(describeAll(copy->form()), describeAll(original.form()));
}

}  // namespace
}  // namespace haldrim
