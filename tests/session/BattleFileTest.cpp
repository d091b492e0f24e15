/*
 * Saves a battle from one running program, opens it in another, and compares armies, combat tab,
 * log and undo history on both sides. The first test stays with the text format alone: a battle
 * becomes text, is read back and is written again. The others work through a fixture that holds a
 * started program and a folder, and most of them start a second program so that opened state can't
 * be mistaken for state that was there already. Damaged files are built by changing one thing in a
 * good one, so that each refusal has a single cause.
 */
#include <cstdint>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "JournalFixture.h"
#include "session/BattleFile.h"
#include "session/BattleFileActions.h"
#include "session/LogBytes.h"
#include "session/SessionState.h"
#include "session/SnapshotBytes.h"

#include "army/EditingCycle.h"
#include "core/Base64.h"

namespace haldrim::test {
namespace {

// Two logs count as equal when the log writer gives the same bytes for them, so a comparison
// covers whatever the writer puts in a record.
std::string logBytes(const BattleLog& battleLog) {
    RecordWriter out;
    writeBattleLog(out, battleLog);
    return out.bytes();
}

// Serves both as a way to compare entries and as the source of the record that withLogEntry puts
// into a file.
std::string entryBytes(const LogEntry& entry) {
    RecordWriter out;
    writeLogEntry(out, entry);
    return out.bytes();
}

// The program started on the catalogue at path.
struct ProgramOnCatalogue {
    // The path is set before Form_Load, so that the load already finds it on the form.
    explicit ProgramOnCatalogue(const std::string& path) {
        program.form().CataloguePath = path;
        program.Form_Load();
    }
    // The platform and the random source stand before the program because members are built in
    // this order and the program is made from both. They are also destroyed after it.
    FakePlatform platform;
    ScriptedRandom random;
    Program program{platform, random};
};

TEST(BattleFileTextTest, GivesBackEveryArmyByteTheSeedAndItsOwnText) {
    ArmyRecord army;
    army.ArmyName = "Ironguard";
    army.UnitNum[0] = 120;
    const std::string saved = encodeArmy(army).bytes;
    struct Case {
        std::string bytesA;
        std::string bytesB;
        std::optional<std::uint64_t> seed;
    };
    // Seeds cover none, zero and the largest 64-bit value: zero must not read back as no seed, and
    // the largest would not survive a signed 64-bit number or a double. The raw string is given a
    // length of 8 because it starts with a null byte; its seven written characters are followed by
    // the literal's own terminator, so it also ends in one.
    const Case cases[] = {
        {saved, saved, std::nullopt},
        {saved, std::string("\0\xff\x80 raw", 8), 0},
        {std::string(), saved, std::numeric_limits<std::uint64_t>::max()},
    };
    for (const Case& c : cases) {
        BattleFile battle;
        battle.armies[0] = {"Ironguard", c.bytesA, {{2, "Forest or broken ground (+1 to +2)", 2}}, {}, true};
        // The name carries a two-byte UTF-8 letter. The escape ends before the g, which is no hex
        // digit.
        battle.armies[1] = {"H\xc3\xbcgel", c.bytesB, {}, {}, true};
        battle.seed = c.seed;
        const std::string text = battleFileText(battle);
        Result<BattleFile> read = readBattleFile(text);
        ASSERT_TRUE(read.succeeded()) << read.failure().description;
        EXPECT_EQ(read.value().armies, battle.armies);
        EXPECT_EQ(read.value().seed, c.seed);
        // Writing the read battle again must give the same text, which also covers members that
        // the two checks above don't compare.
        EXPECT_EQ(battleFileText(read.value()), text);
    }
}

class BattleFileTest : public JournalFixture {
protected:
    // The check is an EXPECT because a function that returns a value can't use ASSERT. The file
    // name is fixed, so a second call in one test writes to the same path.
    std::string savedBattle() {
        const std::string path = folder.file("encounter.hbattle");
        EXPECT_TRUE(saveBattleFile(started.program, path).succeeded());
        return path;
    }
};

// Each side is saved through the form's own Save, and the army bytes inside the battle file must
// equal that file byte for byte.
TEST_F(BattleFileTest, HoldsBothArmiesAsSaveWritesThem) {
    load(0, armyFile("Saltmarsh", 120, 3.5F));
    load(1, armyFile("Fenwatch", 340));
    std::array<std::string, 2> saved;
    for (int side = 0; side < 2; ++side) {
        saved[static_cast<std::size_t>(side)] = folder.file("saved" + std::to_string(side) + ".Army");
        // One Save button serves both sides, so the tab has to be chosen first, and the answer to
        // the file dialog has to be queued before the click that asks for it.
        form().TabStrip.select(kTabSideA + side);
        started.platform.fileDialogAnswers.push_back(saved[static_cast<std::size_t>(side)]);
        form().cmdSaveArmy.click();
    }
    Result<BattleFile> read = readBattleFileAt(savedBattle());
    ASSERT_TRUE(read.succeeded());
    EXPECT_EQ(read.value().armies[0].bytes, readBytes(saved[0]));
    EXPECT_EQ(read.value().armies[1].bytes, readBytes(saved[1]));
}

TEST_F(BattleFileTest, OpensAsTheRunThatSavedItAddingItsLogAfterTheRunsOwn) {
    playBattles(form(), random());
    editArmies(form());
    const std::string path = savedBattle();
    const ArmyRecord armyA = sideArmyNow(form(), 0);
    const ArmyRecord armyB = sideArmyNow(form(), 1);
    const CombatState combat = combatState(form());

    // The second program fights battles of its own first, so its log isn't empty when the file's
    // entries are added to it.
    StartedProgram other;
    playBattles(other.form(), other.random);
    // The entries are kept as bytes taken before the open, so later changes to the live log can't
    // reach them.
    std::vector<std::string> ownLog;
    for (const LogEntry& entry : other.program.journal().log().entries()) {
        ownLog.push_back(entryBytes(entry));
    }
    const std::size_t ownEntries = other.program.journal().log().entries().size();
    // Messages from the program's own battles are dropped, so the loop below reports just those
    // that the open raised.
    other.platform.messages.clear();
    ASSERT_TRUE(openBattleFile(other.program, path).succeeded());
    for (const MessageRequest& message : other.platform.messages) {
        ADD_FAILURE() << message.text;
    }

    EXPECT_EQ(sideArmyNow(other.form(), 0), armyA);
    EXPECT_EQ(sideArmyNow(other.form(), 1), armyB);
    EXPECT_EQ(combatState(other.form()), combat);
    const auto& entries = other.program.journal().log().entries();
    ASSERT_EQ(entries.size(), ownEntries + log().entries().size());
    for (std::size_t i = 0; i < log().entries().size(); ++i) {
        LogEntry renumbered = log().entries()[i];
        // Added entries go on counting from the program's own. With 3 entries of its own, the
        // file's first one (i = 0) becomes number 4; apart from the number, its bytes must be
        // unchanged.
        renumbered.number = static_cast<std::int32_t>(ownEntries + i + 1);
        EXPECT_EQ(entryBytes(entries[ownEntries + i]), entryBytes(renumbered));
    }
    EXPECT_FALSE(other.program.journal().log().openBattle());

    // One step of its own: Undo gives back the armies and the combat tab,
    // the log keeps the run's entries and the file's; Redo opens it again.
    EXPECT_EQ(other.program.journal().history().undoName(), "Open Battle");
    other.program.journal().undo();
    ASSERT_EQ(other.program.journal().log().entries().size(), entries.size());
    for (std::size_t i = 0; i < ownEntries; ++i) {
        EXPECT_EQ(entryBytes(other.program.journal().log().entries()[i]), ownLog[i]);
    }
    EXPECT_NE(sideArmyNow(other.form(), 0), armyA);
    other.program.journal().redo();
    EXPECT_EQ(sideArmyNow(other.form(), 0), armyA);
    EXPECT_EQ(combatState(other.form()), combat);
}

TEST_F(BattleFileTest, UndoOfAnOpenAfterLaterEditsPutsBackBothArmiesAndTheBattleAlone) {
    playBattles(form(), random());
    const std::string path = savedBattle();
    StartedProgram other;
    raiseArmies(other.form());
    const ArmyRecord beforeA = sideArmyNow(other.form(), 0);
    const ArmyRecord beforeB = sideArmyNow(other.form(), 1);
    const CombatState beforeCombat = combatState(other.form());
    ASSERT_TRUE(openBattleFile(other.program, path).succeeded());
    // An edit since the open: Undo takes back only the open's part.
    other.form().TabStrip.select(kTabSideA);
    other.form().txtUnitNum[3].setText("9");
    // A single undo must reach the open, so the edit above may not stand in front of it as a step.
    // Side A has to end as it was before the open, whatever the edit put in its box.
    other.program.journal().undo();
    EXPECT_EQ(sideArmyNow(other.form(), 0), beforeA);
    EXPECT_EQ(sideArmyNow(other.form(), 1), beforeB);
    EXPECT_EQ(combatState(other.form()).variables, beforeCombat.variables);
}

TEST_F(BattleFileTest, AnOpenComesBackWithTheSessionAndUndoesThere) {
    playBattles(form(), random());
    const std::string path = savedBattle();
    StartedProgram other;
    ASSERT_TRUE(openBattleFile(other.program, path).succeeded());
    // The copy is taken while the open is still the latest step. Both programs then undo once, and
    // the restored one must land on the same snapshot as the one that made the open.
    const SessionFile session = sessionFileOf(takeSessionCopy(other.program), 1);
    StartedProgram restored;
    ASSERT_TRUE(restoreSession(restored.program, session).succeeded());
    EXPECT_EQ(restored.program.journal().history().undoName(), "Open Battle");
    restored.program.journal().undo();
    other.program.journal().undo();
    EXPECT_EQ(takeSnapshot(restored.form()), takeSnapshot(other.form()));
}

TEST_F(BattleFileTest, TicksRowsByNameOnAnotherCatalogueAndKeepsThoseItLacksForTheNextSave) {
    // Side A ticks "Forest or broken ground" (row 2) and "Stone walls" (row 5).
    form().TabStrip.select(kTabSideA);
    form().chkMisc[5]->setChecked(true);
    const std::string path = savedBattle();
    const std::string forest = form().chkMisc[2]->caption();
    const std::string walls = form().chkMisc[5]->caption();
    const std::string otherCatalogue = folder.file("other.txt");
    // In this catalogue the forest row is third instead of second, and the walls row is absent. A
    // tick carried over by row number would land on the wrong row.
    writeBytes(otherCatalogue, "Night raid\n1\nBog\n1\nForest or broken ground\n2002|1,2\n");
    ProgramOnCatalogue other(otherCatalogue);
    ASSERT_EQ(other.program.form().chkMisc[3]->caption(), forest);

    ASSERT_TRUE(openBattleFile(other.program, path).succeeded());
    ASSERT_EQ(other.platform.messages.size(), 1U);
    // The row that the catalogue lacks must be named, in quotes, in the one message shown.
    EXPECT_NE(other.platform.messages[0].text.find('"' + walls + '"'), std::string::npos);
    const ArmyRecord& opened = sideArmyNow(other.program.form(), 0);
    EXPECT_EQ(opened.MiscChk[3], 1);
    EXPECT_EQ(opened.MiscVal[3], 1);
    // Row 2 was the ticked number in the saving program; here it belongs to another row and must
    // stay clear.
    EXPECT_EQ(opened.MiscChk[2], 0);
    EXPECT_EQ(opened.ArmyName, "Ironguard");

    const std::string again = folder.file("again.hbattle");
    ASSERT_TRUE(saveBattleFile(other.program, again).succeeded());
    Result<BattleFile> written = readBattleFileAt(again);
    ASSERT_TRUE(written.succeeded());
    std::vector<std::string> names;
    for (const TickedRow& row : written.value().armies[0].catalogueRows) {
        names.push_back(row.name);
    }
    // The walls row has no box on this form, yet it is written again, after the row that was
    // matched. The comparison is of vectors, so the order counts.
    EXPECT_EQ(names, (std::vector<std::string>{forest, walls}));
}

// The make function gets the path to fill and the text of a good battle file; told is a piece of
// text that the message must contain.
struct DamagedCase {
    const char* name;
    std::function<void(const std::string& path, const std::string& good)> make;
    const char* told;
};

// The value is JSON text, not a plain string: 2 sets a number, while "1" with its quotes sets a
// string. A member that exists already keeps its place, since ordered_json preserves order.
std::string withMember(const std::string& good, const std::string& member, const std::string& value) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(good);
    json[member] = nlohmann::ordered_json::parse(value);
    return json.dump();
}

// Replaces the whole log with one entry. The number beside the record is passed separately from
// the one inside the entry, so callers must keep the two equal unless a mismatch is wanted.
std::string withLogEntry(const std::string& good, const LogEntry& entry, std::int64_t number) {
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(good);
    // The outer braces are the list of array elements; the inner ones hold name and value pairs,
    // which the library turns into one object.
    json["log"] = nlohmann::ordered_json::array(
        {{{"number", number}, {"kind", "battle"}, {"record", base64Encoded(entryBytes(entry))}}});
    return json.dump();
}

// The cases share one program, and each must leave the form, the log and the undo name as they
// were before the first.
TEST_F(BattleFileTest, RefusesADamagedFileWithOneMessageAndChangesNothing) {
    playBattles(form(), random());
    const std::string good = readBytes(savedBattle());
    // The entry is numbered 1, as the first in a log should be, so the winner is all that is wrong
    // with it.
    LogEntry outOfRange{1, BattleRecord{}};
    std::get<BattleRecord>(outOfRange.content).winSide = 7;
    // The last cases aren't regular files with wrong contents. Opening a pipe for reading normally
    // waits for a writer, so that refusal must come without such a wait.
    const DamagedCase cases[] = {
        {"not JSON", [](const std::string& p, const std::string&) { writeBytes(p, "ranks of spears"); },
         "not a Haldrim battle"},
        {"truncated",
         [](const std::string& p, const std::string& g) { writeBytes(p, g.substr(0, g.size() / 2)); },
         "not a Haldrim battle"},
        {"another format",
         [](const std::string& p, const std::string& g) { writeBytes(p, withMember(g, "format", "\"x\"")); },
         "not a Haldrim battle"},
        {"newer version",
         [](const std::string& p, const std::string& g) { writeBytes(p, withMember(g, "version", "2")); },
         "newer version"},
        {"no version",
         [](const std::string& p, const std::string& g) { writeBytes(p, withMember(g, "version", "\"1\"")); },
         "damaged: no version"},
        {"not UTF-8",
         [](const std::string& p, const std::string& g) {
             // The byte 0xff occurs nowhere in valid UTF-8. It goes in front of the army's name,
             // inside a JSON string, so the structure around it stays intact.
             std::string text = g;
             text.insert(text.find("Ironguard"), "\xff");
             writeBytes(p, text);
         },
         "not UTF-8"},
        {"army not base64",
         [](const std::string& p, const std::string& g) {
             nlohmann::ordered_json json = nlohmann::ordered_json::parse(g);
             json["armies"][1]["bytes"] = "@@";
             writeBytes(p, json.dump());
         },
         "armies"},
        {"army does not read",
         [](const std::string& p, const std::string& g) {
             nlohmann::ordered_json json = nlohmann::ordered_json::parse(g);
             // The base64 is valid here, so decoding succeeds and the refusal has to come from
             // reading five bytes as an army.
             json["armies"][1]["bytes"] = base64Encoded("short");
             writeBytes(p, json.dump());
         },
         "Side B's army does not read"},
        {"combat tab not base64",
         [](const std::string& p, const std::string& g) {
             writeBytes(p, withMember(g, "combatTab", "\"%\""));
         },
         "combat tab does not read"},
        {"combat tab of another form",
         [](const std::string& p, const std::string& g) {
             RecordWriter empty;
             // A default state is written in the proper format, so it decodes, but it doesn't
             // match the controls of this form.
             writeCombatState(empty, CombatState{});
             writeBytes(p, withMember(g, "combatTab", '"' + base64Encoded(empty.bytes()) + '"'));
         },
         "does not fit"},
        {"log out of order",
         [](const std::string& p, const std::string& g) {
             // The number is 2 both in the entry and beside it, so the two agree and only the
             // position in the log is wrong.
             writeBytes(p, withLogEntry(g, LogEntry{2, BattleRecord{}}, 2));
         },
         "entry 1 of its log"},
        {"winner out of range",
         [&outOfRange](const std::string& p, const std::string& g) {
             writeBytes(p, withLogEntry(g, outOfRange, 1));
         },
         "entry 1 of its log"},
        {"negative seed",
         [](const std::string& p, const std::string& g) { writeBytes(p, withMember(g, "seed", "-1")); },
         "seed"},
        {"a gigabyte",
         [](const std::string& p, const std::string&) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
             // Sets the length to 2^30 bytes without writing any data, so the case stays quick.
             ASSERT_EQ(::ftruncate(fd, 1024LL * 1024 * 1024), 0);
             ::close(fd);
         },
         "too large"},
        {"a pipe", [](const std::string& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         ""},
        {"a folder", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); },
         ""},
        {"missing", [](const std::string&, const std::string&) {}, ""},
    };
    form().TabStrip.select(kTabSideA);
    const ModelSnapshot before = takeSnapshot(form());
    const std::string logBefore = logBytes(log());
    const std::string undoBefore = journal().history().undoName();
    int made = 0;
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new path, starting with damaged1. mkfifo fails on a path that exists,
        // and the missing case needs one where nothing was made.
        const std::string path = folder.file("damaged" + std::to_string(++made) + ".hbattle");
        c.make(path, good);
        started.platform.messages.clear();
        EXPECT_FALSE(openBattleFile(started.program, path).succeeded());
        ASSERT_EQ(started.platform.messages.size(), 1U);
        EXPECT_NE(started.platform.messages[0].text.find(c.told), std::string::npos)
            << started.platform.messages[0].text;
        EXPECT_EQ(takeSnapshot(form()), before);
        EXPECT_EQ(logBytes(log()), logBefore);
        EXPECT_EQ(journal().history().undoName(), undoBefore);
    }
}

TEST_F(BattleFileTest, ANewFileMayBeReadByAllAsAnArmyFileMay) {
    // The mask belongs to the whole process, so it is set for the save alone and put back before
    // any assertion can leave the test. With 022, a file created with mode 0666 ends as 0644.
    const mode_t mask = ::umask(022);
    const std::string path = savedBattle();
    ::umask(mask);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask 0777 drops the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0644U);
}

}  // namespace
}  // namespace haldrim::test
