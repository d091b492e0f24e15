#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "JournalFixture.h"
#include "session/RecordBytes.h"
#include "session/UndoHistory.h"

namespace haldrim::test {
namespace {

class UndoWritingTest : public JournalFixture {
protected:
    UndoHistory& history() { return journal().history(); }

    // Every kind of step, one undone exactly and one taken back alone, since
    // the model had changed after it: Redo must then keep that change.
    void playSteps() {
        load(0, armyFile("Saltmarsh", 120));
        journal().swapSides();
        form().TabStrip.select(kTabCombat);
        rollAll(15, 4, 10, 0.5);
        form().cmdApplyCasualties[1].click();
        simulate(2);
        load(1, armyFile("Fenwatch", 340));
        journal().undo();
        form().TabStrip.select(kTabSideA);
        form().txtArmyName.setText("Saltmarsh Guard");
        journal().undo();
    }

    std::string written() {
        RecordWriter out;
        history().write(out);
        return out.bytes();
    }

    // What the model shows after each Undo down to the first step, then after
    // each Redo up to the last, with the names the menus showed on the way.
    struct Pass {
        std::vector<Seen> models;
        std::vector<std::string> names;
        bool operator==(const Pass&) const = default;
    };
    Pass undoAllThenRedoAll() {
        Pass pass;
        while (history().canUndo()) {
            pass.names.push_back(history().undoName());
            journal().undo();
            pass.models.push_back(seen());
        }
        while (history().canRedo()) {
            pass.names.push_back(history().redoName());
            journal().redo();
            pass.models.push_back(seen());
        }
        return pass;
    }
};

TEST_F(UndoWritingTest, AHistoryReadBackUndoesAndRedoesAsTheOneWritten) {
    playSteps();
    ASSERT_TRUE(history().canUndo());
    ASSERT_TRUE(history().canRedo());
    const std::string bytes = written();
    const ModelSnapshot model = takeSnapshot(form());
    const Seen shown = seen();
    const Pass writtenPass = undoAllThenRedoAll();
    ASSERT_EQ(writtenPass.models.size(), 8U);

    restoreSnapshot(form(), model);
    ASSERT_EQ(seen(), shown);
    RecordReader in(bytes);
    ASSERT_TRUE(history().read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(undoAllThenRedoAll(), writtenPass);
}

// The applied side's figures go with the Apply, so a Redo of the step read
// back marks the losses it takes, not those typed since its undo.
TEST_F(UndoWritingTest, AnApplyReadBackRedoesItsAppliedLosses) {
    rollAll(15, 4, 10, 0.5);
    form().cmdApplyCasualties[1].click();
    const BattleSideRecord applied = battle(0).sides[1];
    journal().undo();
    const std::string bytes = written();
    journal().history() = UndoHistory{};
    RecordReader in(bytes);
    ASSERT_TRUE(history().read(in));
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(written(), bytes);

    int row = 0;
    while (row < kUnitRows && form().txtLoses[kUnitRows + row].text() == "0") {
        ++row;
    }
    ASSERT_LT(row, kUnitRows) << "the roll gave Side B losses";
    typeInto(form(), form().txtLoses[kUnitRows + row], "1");
    journal().redo();
    EXPECT_EQ(battle(0).sides[1], applied);
}

TEST_F(UndoWritingTest, ReadingBackTellsTheMenusOfTheNewSteps) {
    playSteps();
    const std::string bytes = written();
    journal().history() = UndoHistory{};
    int told = 0;
    history().onChanged.listen([&told] { ++told; });

    RecordReader in(bytes);
    ASSERT_TRUE(history().read(in));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(history().undoName(), "Apply Casualties to Side B");
    EXPECT_EQ(history().redoName(), "Simulate 2 Battles");
}

// Bytes cut short or changed hold no history: the steps stay as they were.
TEST_F(UndoWritingTest, BytesThatHoldNoWholeHistoryLeaveTheStepsAsTheyWere) {
    playSteps();
    const std::string bytes = written();
    const std::string firstKind = "Load";
    const std::size_t kindAt = bytes.find(firstKind);
    ASSERT_NE(kindAt, std::string::npos);
    std::string unknownKind = bytes;
    unknownKind[kindAt] = 'X';
    // Side A's load made a load of a third side: 2, as its number is written.
    std::string thirdSide = bytes;
    ASSERT_EQ(thirdSide[kindAt + firstKind.size()], '\0');
    thirdSide[kindAt + firstKind.size()] = '\x04';
    std::vector<std::string> broken{unknownKind, thirdSide, bytes.substr(0, 1),
                                    std::string("\xFF\xFF\xFF", 3)};
    // Cut anywhere: sampled, since every cut reads up to it.
    for (std::size_t cut = 0; cut < bytes.size(); cut += bytes.size() / 97 + 1) {
        broken.push_back(bytes.substr(0, cut));
    }

    const std::string undoName = history().undoName();
    const std::string redoName = history().redoName();
    for (const std::string& wrong : broken) {
        SCOPED_TRACE(wrong.size());
        RecordReader in(wrong);
        EXPECT_FALSE(history().read(in));
        EXPECT_EQ(history().undoName(), undoName);
        EXPECT_EQ(history().redoName(), redoName);
    }
}

}  // namespace
}  // namespace haldrim::test
