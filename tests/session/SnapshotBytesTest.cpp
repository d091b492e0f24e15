/*
 * Checks that a ModelSnapshot written as bytes reads back equal to the one that went in, and that
 * other bytes are reported as a failure. The round trip goes through readBack, which writes with a
 * RecordWriter and reads the result with a RecordReader. Snapshots come from a started program and
 * are then filled or changed by hand, so that fields a played game might leave alone are covered
 * too.
 */
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "PlayedProgram.h"
#include "form/ModelSnapshot.h"
#include "session/RecordBytes.h"
#include "session/SnapshotBytes.h"

#include "core/ArmyRecord.h"

namespace haldrim::test {
namespace {

// An army with every field away from a fresh record's, each its own value,
// so that a field written or read in another's place shows.
ArmyRecord armyWithEveryField(std::int32_t seed) {
    // The seed goes into most of the values, so armies of different seeds differ as well:
    // UnitNum[3] is 1003 for seed 1 and 2003 for seed 2.
    ArmyRecord army;
    army.ArmyName = "Army " + std::to_string(seed);
    for (int i = 0; i < kUnitSlots; ++i) {
        army.UnitType[i] = "Unit " + std::to_string(seed + i);
        army.UnitNum[i] = seed * 1000 + i;
    }
    const auto fillBytes = [seed](auto& bytes) {
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The cast keeps the lowest eight bits: with seed 1, place 36 holds 253 and place 37
            // holds 260 - 256 = 4.
            bytes[i] = static_cast<std::uint8_t>(seed + static_cast<std::int32_t>(i) * 7);
        }
    };
    fillBytes(army.Reserved1);
    fillBytes(army.Reserved2);
    fillBytes(army.Reserved3);
    fillBytes(army.Reserved7);
    fillBytes(army.Reserved10);
    fillBytes(army.Reserved11);
    army.TotalNo = seed + 1;
    for (int i = 0; i < kModSlots; ++i) {
        army.OptVal[i] = static_cast<std::int16_t>(-seed - i);
        army.OptResult[i] = seed * 3 + i;
        army.MiscChk[i] = static_cast<std::int16_t>(i % 2 == 0 ? -1 : 0);
        army.MiscVal[i] = -seed * 5 - i;
    }
    army.RatioBonus = static_cast<std::int16_t>(seed + 2);
    army.TotalMod = -seed - 3;
    // In this field and the four after it, the first numbers of the pairs multiply to the count of
    // values that follow: 2 * 1 gives two here, and Reserved6 has 0 and therefore none.
    army.Reserved4 = {{{2, 0}, {1, -3}}, {{1, 2, 3, 4}, {5, 6, 7, 8}}};
    army.Reserved5 = {{{1, 5}}, {{9, 9, 9, static_cast<std::uint8_t>(seed)}}};
    army.Reserved6 = {{{0, 1}}, {}};
    army.Reserved8 = {{{2, -1}}, {"a", "\xC3\x86\xE2\x82\xAC"}};
    // Three zero bytes come back as three only if the length is stored and a zero does not end the
    // text.
    army.Reserved9 = {{{1, 0}}, {std::string(3, '\0')}};
    army.LevelBonus = static_cast<std::int16_t>(seed + 4);
    army.AvgLevel = static_cast<float>(seed) + 0.25F;
    // For seeds 1 and 2 this is a fraction with no exact binary form, so it compares equal only if
    // no precision is lost on the way.
    army.OtherLevel = -0.0F - static_cast<float>(seed) / 3.0F;
    army.Reserved12 = "twelve";
    army.Reserved13 = "thirteen";
    army.Reserved14 = "fourteen";
    army.Reserved15 = std::string(40, 'x');
    return army;
}

ModelSnapshot readBack(const ModelSnapshot& snapshot) {
    RecordWriter out;
    writeSnapshot(out, snapshot);
    RecordReader in(out.bytes());
    ModelSnapshot read = readSnapshot(in);
    EXPECT_FALSE(in.failed());
    // Catches a field that is written but not read, which would leave bytes over without any
    // failure.
    EXPECT_TRUE(in.atEnd());
    return read;
}

// The model after battles and edits on both tabs, its armies with every
// field set: what is read back equals it, field by field.
TEST(SnapshotBytes, ASnapshotReadBackEqualsTheOneWritten) {
    StartedProgram started;
    raiseArmies(started.form());
    playBattles(started.form(), started.random);
    editArmies(started.form());
    const MainForm& form = started.form();
    ModelSnapshot snapshot = takeSnapshot(form);
    // Three different seeds, so that the current army and the two sides' armies cannot change
    // places unnoticed.
    snapshot.armies = {armyWithEveryField(1), {armyWithEveryField(2), armyWithEveryField(3)}};
    // Makes sure that the snapshot has a document and ticked-row states to carry; without them the
    // comparison would pass over those parts.
    ASSERT_NE(stateOf(snapshot.combat, form, form.txtBattleResults).document, nullptr);
    ASSERT_FALSE(snapshot.armyTab.controls.get<MiscRowState>().empty());

    const ModelSnapshot read = readBack(snapshot);
    // The parts are compared first so that a failure tells where the difference lies; the whole
    // comparison at the end covers the rest.
    EXPECT_EQ(read.armies.CurArmy, snapshot.armies.CurArmy);
    EXPECT_EQ(read.armies.SideArmy, snapshot.armies.SideArmy);
    EXPECT_EQ(read.armyTab, snapshot.armyTab);
    EXPECT_EQ(read.combat, snapshot.combat);
    EXPECT_TRUE(read == snapshot);
}

// A box never given a document differs from one given an empty document,
// and a list made as a range is read back as that range.
TEST(SnapshotBytes, DocumentsAndListsKeepWhatTheyWere) {
    StartedProgram started;
    const MainForm& form = started.form();
    ModelSnapshot snapshot = takeSnapshot(form);
    const StatefulControls& armyTab = form.statefulIn(form.FrameArmy);
    // Returns a reference into the snapshot it is given, so the same lookup sets the lists before
    // writing and reads them afterwards.
    const auto list = [&](ModelSnapshot& of, int category) -> ValueList& {
        return stateOf(armyTab, of.armyTab.controls, form.cmbOpt[category]).items;
    };
    // No document here and an empty one in the next box: if the bytes held only the content, the
    // two would come back alike.
    stateOf(snapshot.combat, form, form.txtBattleResults).document = nullptr;
    stateOf(snapshot.combat, form, form.txtVictorDesc).document = std::make_shared<const RichDocument>();
    list(snapshot, 0) = ValueList::signedRange(-32000, 32000);
    list(snapshot, 1) = ValueList{"-1", "+0", "x"};

    ModelSnapshot read = readBack(snapshot);
    EXPECT_EQ(stateOf(read.combat, form, form.txtBattleResults).document, nullptr);
    const SharedRichDocument& empty = stateOf(read.combat, form, form.txtVictorDesc).document;
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(*empty, RichDocument{});
    ASSERT_TRUE(list(read, 0).range().has_value());
    EXPECT_EQ(list(read, 0).range()->low, -32000);
    EXPECT_EQ(list(read, 1), (ValueList{"-1", "+0", "x"}));
    // Entries given one by one must not turn into a range, even though the first two look like
    // numbers from one.
    EXPECT_FALSE(list(read, 1).range().has_value());
}

TEST(SnapshotBytes, BytesOfAnythingElseFailTheReading) {
    RecordWriter out;
    writeSnapshot(out, ModelSnapshot{});
    const std::string whole = out.bytes();
    // Half the bytes, all but the last one, and unrelated text: each must set the failed flag, and
    // the snapshot returned by the reading is not looked at.
    for (const std::string& wrong : {whole.substr(0, whole.size() / 2), whole.substr(0, whole.size() - 1),
                                     std::string("not a snapshot")}) {
        RecordReader in(wrong);
        readSnapshot(in);
        EXPECT_TRUE(in.failed()) << wrong.size();
    }
}

}  // namespace
}  // namespace haldrim::test
