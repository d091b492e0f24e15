#include <gtest/gtest.h>
#include <string>

#include "JournalFixture.h"
#include "LiveHeap.h"
#include "session/RecordBytes.h"
#include "session/UndoHistory.h"

#include "core/ArmyRecord.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {
namespace {

constexpr std::size_t kMostUndoBytes = std::size_t{64} << 20;

class UndoMemoryTest : public JournalFixture {
protected:
    // Every text as long as an army file holds it, in the character that
    // takes the most memory once read.
    std::string longestArmy() {
        std::string text;
        for (std::size_t i = 0; i < kMaxTextBytes; ++i) {
            text += "\u20ac";
        }
        ArmyRecord army;
        army.ArmyName = text;
        army.UnitType.fill(text);
        army.UnitNum[0] = 5000;
        army.Reserved12 = army.Reserved13 = army.Reserved14 = army.Reserved15 = text;
        const std::string path = folder.file("Longest.Army");
        writeBytes(path, encodeArmy(army).bytes);
        return path;
    }

    // A full history of loads, applies and simulations of such armies, each
    // after an edit.
    void playAHundredSteps() {
        const std::string path = longestArmy();
        load(0, path);
        load(1, path);
        for (std::size_t step = 2; step < UndoHistory::kKeptSteps; ++step) {
            const int side = static_cast<int>(step % 2);
            form().TabStrip.select(kTabSideA + side);
            form().txtUnitNum[0].setText(std::to_string(4000 + step));
            switch (step % 3) {
                case 0:
                    load(side, path);
                    break;
                case 1:
                    form().TabStrip.select(kTabCombat);
                    rollAll(15, 4, 10, 0.5);
                    form().cmdApplyCasualties[side].click();
                    break;
                default:
                    form().TabStrip.select(kTabCombat);
                    simulate(1);
                    break;
            }
        }
        ASSERT_TRUE(journal().history().canUndo());
    }
};

// The bytes that the history lets go of when it drops its steps: a hundred
// steps of such armies hold what changed, not a hundred models.
TEST_F(UndoMemoryTest, AHundredStepsOfTheLongestArmiesHoldWhatChanged) {
    playAHundredSteps();

    const std::size_t held = liveHeapBytes();
    journal().history() = UndoHistory{};
    const std::size_t released = held - liveHeapBytes();

    // At least the armies once: the count sees what the history holds.
    EXPECT_GT(released, 36 * 3 * kMaxTextBytes);
    EXPECT_LT(released, kMostUndoBytes);
}

// Written out, the same steps take what changed too, and read back they
// hold no more than the history that wrote them.
TEST_F(UndoMemoryTest, AHundredStepsOfTheLongestArmiesAreWrittenAndReadBackAsLight) {
    playAHundredSteps();
    RecordWriter out;
    journal().history().write(out);
    // The armies' one text at least, which all their texts are.
    EXPECT_GT(out.bytes().size(), 3 * kMaxTextBytes);
    EXPECT_LT(out.bytes().size(), kMostUndoBytes);

    const std::size_t start = liveHeapBytes();
    UndoHistory readBack;
    {
        RecordReader in(out.bytes());
        ASSERT_TRUE(readBack.read(in));
    }
    const std::size_t held = liveHeapBytes() - start;
    EXPECT_LT(held, kMostUndoBytes);
    EXPECT_EQ(readBack.undoName(), journal().history().undoName());
}

}  // namespace
}  // namespace haldrim::test
