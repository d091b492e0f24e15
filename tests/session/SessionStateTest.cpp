/*
 * Checks that a whole session survives the way from a running program into a file's text and on
 * into another program. A copy of the program's state becomes a SessionFile, then text, then a
 * SessionFile again, and restoreSession puts it into a freshly started program, which is compared
 * with the first by its model, battle log and undo history. Bad input is refused at two places:
 * text that is no session when it is read, and a damaged state or a changed catalogue at the
 * restore, which must then leave the program as it was.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "JournalFixture.h"
#include "session/LogBytes.h"
#include "session/SessionFile.h"
#include "session/SessionState.h"

#include "core/Base64.h"

namespace haldrim::test {
namespace {

constexpr std::int64_t kWrittenAt = 1'799'000'000;
// The random numbers are filled up to at least this many before an action and not during it, so a
// single action has to manage with 64.
constexpr std::size_t kDrawsAhead = 64;

class SessionStateTest : public JournalFixture {
protected:
    // Seeded random actions of every kind the journal records, and edits
    // between them, each drawing the dice it uses.
    void playRandomActions(std::uint32_t seed, int actions) {
        std::mt19937 draw(seed);
        // Gives 0 to count - 1, so pick(3) is 0, 1 or 2; count must be above zero.
        const auto pick = [&draw](int count) {
            return static_cast<int>(draw() % static_cast<std::uint32_t>(count));
        };
        const std::vector<std::string> files{armyFile("Saltmarsh", 120), armyFile("Fenwatch", 340)};
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        for (int a = 0; a < actions; ++a) {
            // Every roll draws from the same seeded stream, however many dice it takes.
            while (random().remaining() < kDrawsAhead) {
                random().push(uniform(draw));
            }
            switch (pick(10)) {
                case 0:
                    form().TabStrip.select(kTabSideA + pick(3));
                    break;
                case 1:
                    load(pick(2), files[static_cast<std::size_t>(pick(2))]);
                    break;
                case 2:
                    // The tab comes first because the number boxes show and edit the army of the
                    // chosen side. The new number is 0 to 499.
                    form().TabStrip.select(kTabSideA + pick(2));
                    typeInto(form(), form().txtUnitNum[static_cast<std::size_t>(pick(3))],
                             std::to_string(pick(500)));
                    break;
                case 3:
                    form().TabStrip.select(kTabSideA + pick(2));
                    clickCheck(form(), *form().chkMisc[static_cast<std::size_t>(1 + pick(6))], pick(2) == 1);
                    break;
                case 4:
                    form().TabStrip.select(kTabCombat);
                    form().cmdRollAll.click();
                    break;
                case 5:
                    form().TabStrip.select(kTabCombat);
                    form().cmdApplyCasualties[static_cast<std::size_t>(pick(2))].click();
                    break;
                case 6:
                    form().TabStrip.select(kTabCombat);
                    // Answers the question for the number of battles with 1, 2 or 3, and has to be
                    // queued before the click that asks it.
                    started.platform.inputAnswers.push_back(std::to_string(1 + pick(3)));
                    form().cmdSimulate.click();
                    break;
                case 7:
                    // Can be drawn when there is nothing to undo, as can redo below, so both must
                    // cope with an empty history.
                    journal().undo();
                    break;
                case 8:
                    journal().swapSides();
                    break;
                default:
                    journal().redo();
                    break;
            }
        }
    }

    // Logs are compared by their written bytes, which covers just what writeBattleLog writes; the
    // open battle's state is compared separately.
    std::string logBytes(const BattleLog& battleLog) {
        RecordWriter out;
        writeBattleLog(out, battleLog);
        return out.bytes();
    }
    // Takes the journal as a parameter so that the restored program's history can be written the
    // same way as the fixture's.
    std::string historyBytes(BattleJournal& of) {
        RecordWriter out;
        of.history().write(out);
        return out.bytes();
    }

    // The session as a file's text would bring it back.
    SessionFile writtenAndRead() {
        const SessionFile written = sessionFileOf(takeSessionCopy(started.program), kWrittenAt);
        Result<SessionFile> read = readSessionFile(sessionFileText(written));
        EXPECT_TRUE(read.succeeded());
        // Checked before any restore, so that a later difference points to the restore and not to
        // the text.
        EXPECT_EQ(read.value(), written);
        return read.value();
    }
};

TEST_F(SessionStateTest, ARandomRunComesBackWithItsModelLogAndUndoHistory) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U}) {
        SCOPED_TRACE(seed);
        // The fixture's program is not reset between seeds: each seed plays on from where the last
        // one ended, with a longer history, while the restored program is new each time.
        playRandomActions(seed, 60);
        // Guards against a run that did too little, where two nearly empty programs would compare
        // as equal.
        ASSERT_GT(log().entries().size(), 3U);
        ASSERT_TRUE(journal().history().canUndo());
        const SessionFile session = writtenAndRead();

        StartedProgram restored;
        ASSERT_TRUE(restoreSession(restored.program, session).succeeded());
        EXPECT_EQ(takeSnapshot(restored.form()), takeSnapshot(form()));
        EXPECT_EQ(describeAll(restored.form()), describeAll(form()));
        EXPECT_EQ(logBytes(restored.program.journal().log()), logBytes(log()));
        EXPECT_EQ(restored.program.journal().log().openState(), log().openState());
        EXPECT_EQ(historyBytes(restored.program.journal()), historyBytes(journal()));

        // Undo and Redo go the same way in both.
        BattleJournal& other = restored.program.journal();
        // Goes back step by step to the beginning, comparing the models after each one, so a
        // difference shows at the action that caused it.
        while (journal().history().canUndo()) {
            EXPECT_EQ(other.history().undoName(), journal().history().undoName());
            journal().undo();
            other.undo();
            EXPECT_EQ(takeSnapshot(restored.form()), takeSnapshot(form()));
        }
        EXPECT_FALSE(other.history().canUndo());
        // Everything is undone by now, so this goes through the whole history, including steps
        // that were already undone when the session was written.
        while (journal().history().canRedo()) {
            journal().redo();
            other.redo();
            EXPECT_EQ(takeSnapshot(restored.form()), takeSnapshot(form()));
        }
        EXPECT_EQ(logBytes(other.log()), logBytes(log()));
    }
}

TEST_F(SessionStateTest, TheOpenBattleStillTakesAmendmentsAfterARestore) {
    rollAll(15, 4, 10, 0.5);
    const SessionFile session = writtenAndRead();
    StartedProgram restored;
    ASSERT_TRUE(restoreSession(restored.program, session).succeeded());
    for (StartedProgram* program : {&started, &restored}) {
        // Both programs get the same number, so the same roll must lead to the same log.
        program->random.push(0.75);
        program->form().cmdRollVictorCas.click();
    }
    EXPECT_EQ(logBytes(restored.program.journal().log()), logBytes(log()));
    // The casualties went into the battle already in the log; had the restore lost track of the
    // open battle, a second entry would stand here.
    EXPECT_EQ(restored.program.journal().log().entries().size(), 1U);
}

TEST_F(SessionStateTest, TheArmiesAreStoredAsSaveWritesThemWithTheirTickedRows) {
    form().TabStrip.select(kTabSideA);
    const SessionFile session = sessionFileOf(takeSessionCopy(started.program), kWrittenAt);
    EXPECT_EQ(session.armies[0].name, "Ironguard");
    // With Side A's tab chosen, its army is taken from CurArmy, while Side B's comes from its
    // place in SideArmy.
    EXPECT_EQ(session.armies[0].bytes, encodeArmy(form().armies.CurArmy).bytes);
    EXPECT_EQ(session.armies[1].bytes, encodeArmy(form().armies.SideArmy[1]).bytes);
    ASSERT_EQ(session.armies[0].catalogueRows.size(), 1U);
    EXPECT_EQ(session.armies[0].catalogueRows[0].row, 2);
    // The caption is stored beside the row number so that a restore can tell whether that row
    // still means the same thing.
    EXPECT_EQ(session.armies[0].catalogueRows[0].name, form().chkMisc[2]->caption());
    EXPECT_TRUE(session.armies[1].catalogueRows.empty());
}

TEST_F(SessionStateTest, ACatalogueThatMovedItsTickedRowsRefusesTheRestore) {
    SessionFile session = writtenAndRead();
    // The row number stays valid and only the name is wrong, so a check of the number alone would
    // let this through.
    session.armies[0].catalogueRows[0].name = "Not in this catalogue";
    StartedProgram other;
    const ModelSnapshot before = takeSnapshot(other.form());
    const Result<> restored = restoreSession(other.program, session);
    ASSERT_FALSE(restored.succeeded());
    // The message has to quote the missing name, so that the user can see which row was not found.
    EXPECT_NE(restored.failure().description.find("\"Not in this catalogue\""), std::string::npos);
    EXPECT_EQ(takeSnapshot(other.form()), before);
}

TEST_F(SessionStateTest, ADamagedStateChangesNothing) {
    rollAll(15, 4, 10, 0.5);
    const SessionFile good = writtenAndRead();
    StartedProgram other;
    const ModelSnapshot before = takeSnapshot(other.form());
    // Cuts the state to nothing, to a third, and to one byte short of whole; the last shows that
    // even a nearly complete state is refused.
    for (const std::size_t keep : {std::size_t{0}, good.state.size() / 3, good.state.size() - 1}) {
        SessionFile cut = good;
        cut.state.resize(keep);
        EXPECT_FALSE(restoreSession(other.program, cut).succeeded()) << keep;
    }
    SessionFile longer = good;
    // One byte too many: the state has to be used up exactly, not just far enough to fill the
    // model.
    longer.state += '\x01';
    EXPECT_FALSE(restoreSession(other.program, longer).succeeded());
    // The same program went through all four refused restores, so a change left by any of them
    // would show here.
    EXPECT_EQ(takeSnapshot(other.form()), before);
    EXPECT_TRUE(other.program.journal().log().entries().empty());
}

// Texts that are not a session, each refused with a message.
TEST(SessionFileTest, RefusesTextsThatAreNoSession) {
    SessionFile session;
    session.state = "state";
    const std::string good = sessionFileText(session);
    // The cases below are mostly this text with one change, so their refusal means something only
    // if the unchanged text is accepted.
    ASSERT_TRUE(readSessionFile(good).succeeded());
    const auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        // If the text to replace is not found, replace throws and the test fails, so a case cannot
        // quietly run on the unchanged text.
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Besides broken and cut texts, these cover values of the wrong type, such as a version in
    // quotes, 0 for false and a fraction for a whole time, as well as an unknown version and Side
    // A given twice.
    for (const std::string& text :
         {std::string(), std::string("{"), std::string("[]"), good.substr(0, good.size() / 2),
          replaced("haldrim-session", "haldrim-battle"), replaced("\"version\":1", "\"version\":\"1\""),
          replaced("\"version\":1", "\"version\":2"), replaced("\"closed\":false", "\"closed\":0"),
          replaced("\"side\":\"B\"", "\"side\":\"A\""), replaced(base64Encoded("state"), "c3RhdGU"),
          replaced("\"writtenAt\":0", "\"writtenAt\":0.5"), std::string("\xff\xfe{}")}) {
        const Result<SessionFile> read = readSessionFile(text);
        EXPECT_FALSE(read.succeeded()) << text;
        if (!read.succeeded()) {
            EXPECT_FALSE(read.failure().description.empty());
        }
    }
}

TEST(SessionFileTest, APathThatIsNotUtf8ComesBackByteForByte) {
    SessionFile session;
    // A lone E9 byte is not valid UTF-8, unlike the same letter in the next path, so it cannot go
    // into the text as it stands and must still come back unchanged.
    session.armies[0].file = std::string("/tmp/\xe9t\xe9.Army");
    session.armies[1].file = "/tmp/été.Army";
    session.armies[1].differsFromFile = false;
    // The quotes inside the name need escaping in the text, and the negative value has to keep its
    // sign.
    session.armies[1].catalogueRows = {{3, "Fire \"Arrows\"", -2}};
    const Result<SessionFile> read = readSessionFile(sessionFileText(session));
    ASSERT_TRUE(read.succeeded());
    EXPECT_EQ(read.value(), session);
}

}  // namespace
}  // namespace haldrim::test
