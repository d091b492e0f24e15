/*
 * Checks the CSV text, the HTML page and the title made from a list of numbered battles, and the
 * saving of such text to disk. The battles come from one fixed sample record that tests adjust, so
 * expected cells and page fragments can be written out as literals. CSV goes back through a strict
 * reader and its cells are looked up by heading, which leaves the tests independent of column
 * order. The saving tests look at the bytes and the number of entries left in a temporary folder.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "../files/TempFolder.h"
#include "StrictCsv.h"
#include "session/BattleCsv.h"
#include "session/BattleReportHtml.h"
#include "session/ReportFile.h"

#include "battle/BattleRecord.h"

namespace haldrim::test {
namespace {

namespace fs = std::filesystem;

// A missing heading is recorded as a failure without stopping the test, and 0 is returned so that
// the caller can still index its row. The comparison that follows then looks at the first column,
// so a mismatch there is a consequence of the missing heading.
std::size_t columnOf(const std::vector<std::string>& headings, std::string_view name) {
    for (std::size_t i = 0; i < headings.size(); ++i) {
        if (headings[i] == name) {
            return i;
        }
    }
    ADD_FAILURE() << "no column " << name;
    return 0;
}

// What a row should hold under a heading.
struct ColumnValue {
    std::string_view column;
    std::string_view value;
};

SharedRichDocument document(std::string_view plain, std::string_view bold) {
    RichDocument doc;
    doc.appendText(plain, false);
    doc.appendText(bold, true);
    return std::make_shared<const RichDocument>(std::move(doc));
}

// The figures agree with one another, so changing one may mean changing others: 15 + 3 = 18 and 4
// - 2 = 2 give the margin of 16, 36 lost of 80 is 45%, a die of 20 with a bonus of 2 makes 22, and
// a 13% share of 45% is 5.85%. Side A uses the first unit slot and Side B the last of eight, which
// covers both ends of the unit columns.
BattleRecord battle(std::string armyA, std::string armyB, std::string unitA, std::string unitB) {
    BattleRoster roster;
    roster.armyNames = {std::move(armyA), std::move(armyB)};
    roster.unitNames[0][0] = std::move(unitA);
    roster.unitNames[1][7] = std::move(unitB);
    BattleRecord record;
    record.roster = std::make_shared<const BattleRoster>(std::move(roster));
    record.sides[0] = {"+3", 18, 15, {}, {}, true};
    record.sides[0].had[0] = 200;
    record.sides[0].losses[0] = 12;
    record.sides[1] = {"-2", 2, 4, {}, {}, false};
    record.sides[1].had[7] = 80;
    record.sides[1].losses[7] = 36;
    record.winSide = 0;
    record.margin = 16;
    record.outcome = document("45% casualties, ", "routed");
    record.loserCasualties = 45;
    record.casualtyRollBonus = 2;
    record.victorRoll = 22;
    record.victorDie = 20;
    record.natural = NaturalRoll::Twenty;
    record.secondVictorRoll = 19;
    record.victorShare = 13;
    record.victorCasualties = 5.85F;
    record.victorDescription = document("5% to 20%\nof it", "");
    return record;
}

TEST(BattleCsvTest, RoundTripsThroughAStrictReader) {
    // Numbered as the log numbers its entries, loads and simulations between.
    const std::vector<NumberedBattle> battles = {
        {2, battle("Red, \"Iron\" Legion", "Moor\r\nClans", "Pikemen, heavy", "Åsa's \"riders\"\n")},
        {5, battle("Plain", "Ørnulf's Hird", "Pike\rmen", "Bowmen")},
    };
    const CsvRows rows = readCsv(battlesCsv(battles));
    // A line break inside a name that was taken for the end of a record would give more than the
    // heading and two battle rows.
    ASSERT_EQ(rows.size(), 3U);
    const std::vector<std::string>& headings = rows[0];
    for (const auto& row : rows) {
        EXPECT_EQ(row.size(), headings.size());
    }
    // The last term is two sides of eight units with a name, a number had and losses: 48 of the 71
    // columns.
    EXPECT_EQ(headings.size(), 3U + 8U + 12U + 2U * 8U * 3U);
    for (std::size_t b = 0; b < battles.size(); ++b) {
        const std::vector<std::string>& row = rows[b + 1];
        const BattleRecord& record = battles[b].record;
        EXPECT_EQ(row[columnOf(headings, "Battle")], std::to_string(battles[b].number));
        EXPECT_EQ(row[columnOf(headings, "Side A army")], record.roster->armyNames[0]);
        EXPECT_EQ(row[columnOf(headings, "Side B army")], record.roster->armyNames[1]);
        EXPECT_EQ(row[columnOf(headings, "Side A unit 1")], record.roster->unitNames[0][0]);
        EXPECT_EQ(row[columnOf(headings, "Side B unit 8")], record.roster->unitNames[1][7]);
    }
    const std::vector<std::string>& row = rows[1];
    // 5.85F has no exact binary form, so its cell shows that the figure is written short, without
    // the digits of the stored value. A unit slot left unset is written as 0, not as an empty
    // cell.
    const ColumnValue figures[] = {
        {"Side A total", "+3"},
        {"Side A die", "15"},
        {"Side A result", "18"},
        {"Side A applied", "yes"},
        {"Side B die", "4"},
        {"Side B applied", "no"},
        {"Winner", "Side A"},
        {"Margin", "16"},
        {"Outcome", "45% casualties, routed"},
        {"Outcome emphasis", "routed"},
        {"Loser's casualties %", "45"},
        {"Victor's roll bonus", "2"},
        {"Victor's roll", "22"},
        {"Natural roll", "twenty"},
        {"Second victor's roll", "19"},
        {"Victor's share %", "13"},
        {"Victor's casualties %", "5.85"},
        {"Victor's description", "5% to 20%\nof it"},
        {"Side A unit 1 had", "200"},
        {"Side A unit 1 losses", "12"},
        {"Side B unit 8 had", "80"},
        {"Side B unit 8 losses", "36"},
        {"Side B unit 1 had", "0"},
    };
    for (const auto& figure : figures) {
        EXPECT_EQ(row[columnOf(headings, figure.column)], figure.value) << figure.column;
    }
}

// A spreadsheet may take a cell that starts with =, +, -, @, a tab or a carriage return as a
// formula, so text cells with such a start get an apostrophe in front. An equals sign further in,
// as in "Pikes = -3", changes nothing, and the totals "+3" and "-2" stay bare.
TEST(BattleCsvTest, NamesAndDescriptionsAreNeverReadAsFormulas) {
    BattleRecord record = battle("=HYPERLINK(\"http://x\",\"y\")", "@SUM(A1:A9)", "+1+1", "-2+3");
    record.outcome = document("=1+2", "");
    record.victorDescription = document("\tnone", "");
    // The record holds its roster as const, so the extra names go into a copy that then replaces
    // it.
    BattleRoster roster = *record.roster;
    roster.unitNames[0][1] = "\rCR";
    roster.unitNames[0][2] = "Pikes = -3";
    record.roster = std::make_shared<const BattleRoster>(std::move(roster));
    const CsvRows rows = readCsv(battlesCsv({{1, record}}));
    ASSERT_EQ(rows.size(), 2U);
    const ColumnValue cells[] = {
        {"Side A army", "'=HYPERLINK(\"http://x\",\"y\")"},
        {"Side B army", "'@SUM(A1:A9)"},
        {"Side A unit 1", "'+1+1"},
        {"Side B unit 8", "'-2+3"},
        {"Side A unit 2", "'\rCR"},
        {"Side A unit 3", "Pikes = -3"},
        {"Outcome", "'=1+2"},
        {"Victor's description", "'\tnone"},
        {"Side A total", "+3"},
        {"Side B total", "-2"},
        {"Side A die", "15"},
    };
    for (const auto& cell : cells) {
        EXPECT_EQ(rows[1][columnOf(rows[0], cell.column)], cell.value) << cell.column;
    }
}

TEST(BattleCsvTest, NoBattlesIsTheHeadingRowAlone) {
    const CsvRows rows = readCsv(battlesCsv({}));
    EXPECT_EQ(rows.size(), 1U);
}

TEST(BattleReportHtmlTest, EscapesArmyAndUnitNames) {
    const std::string html = battleReportHtml({{1, battle("<&>\"A", "B's", "<b>Pikes</b>", "x&y")}});
    EXPECT_EQ(html.find("<&>"), std::string::npos);
    EXPECT_EQ(html.find("<b>Pikes"), std::string::npos);
    EXPECT_NE(html.find("&lt;&amp;&gt;&quot;A"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;Pikes&lt;/b&gt;"), std::string::npos);
    EXPECT_NE(html.find("B&#39;s"), std::string::npos);
    EXPECT_NE(html.find("x&amp;y"), std::string::npos);
    // An ampersand replaced after the other characters would turn "&lt;" into "&amp;lt;".
    EXPECT_EQ(htmlEscaped("<&>\"'"), "&lt;&amp;&gt;&quot;&#39;");
}

TEST(BattleReportHtmlTest, ShowsEachBattlesFigures) {
    BattleRecord tie = battle("Red", "Moor", "Pikes", "Riders");
    // A winSide of 2 means a tie, and the headline must follow it although the record still
    // carries a margin of 16.
    tie.winSide = 2;
    const std::string html = battleReportHtml({{1, battle("Red", "Moor", "Pikes", "Riders")}, {4, tie}});
    const std::string_view expected[] = {
        "<h2>Battle 1: Red (Side A) against Moor (Side B)</h2>",
        "<th>Side A</th><td>Red</td><td class=\"n\">15</td><td class=\"n\">+3</td><td class=\"n\">18</td>",
        "<p><b>Side A won by 16.</b></p>",
        "<p>45% casualties, <b>routed</b></p>",
        "Loser&#39;s casualties (Side B): 45%",
        "Victor&#39;s roll: 22 (die 20, bonus +2), natural twenty; second roll 19",
        "Victor&#39;s casualties (Side A): 5.85%",
        "<th>Losses of Red (Side A), applied</th>",
        "<td>Pikes</td><td class=\"n\">200</td><td class=\"n\">12</td>",
        "<td>Riders</td><td class=\"n\">80</td><td class=\"n\">36</td>",
        "<h2>Battle 4: Red (Side A) against Moor (Side B)</h2>",
        "<p><b>Tie!</b></p>",
    };
    // Searching on from the last match checks the order as well: battle 4's heading and "Tie!"
    // must come after battle 1's figures.
    std::size_t at = 0;
    for (const std::string_view part : expected) {
        at = html.find(part, at);
        ASSERT_NE(at, std::string::npos) << part << "\nin\n" << html;
    }
}

// Pairs are told apart by which army is Side A, so the repeated Red against Moor is named once
// while Moor against Red counts as another pair.
TEST(BattleReportHtmlTest, TitleNamesEachPairOfArmiesOnce) {
    const std::vector<NumberedBattle> battles = {{1, battle("Red", "Moor", "", "")},
                                                 {2, battle("Red", "Moor", "", "")},
                                                 {3, battle("Moor", "Red", "", "")}};
    EXPECT_EQ(battleReportTitle(battles), "Haldrim Battle Report: Red against Moor; Moor against Red");
    EXPECT_EQ(battleReportTitle({}), "Haldrim Battle Report");
}

// The message to show of a save that failed; empty when it succeeded.
std::string shownFor(const Result<>& saved) {
    return saved ? std::string() : saved.failure().description;
}

TEST(ReportFileTest, WritesTheBytesOrSaysWhyNot) {
    TempFolder folder;
    const std::string path = folder.file("report.csv");
    EXPECT_TRUE(saveReportFile(path, "a,b\r\n").succeeded());
    EXPECT_EQ(readBytes(path), "a,b\r\n");
    const std::string missing = folder.file("gone/report.csv");
    EXPECT_EQ(shownFor(saveReportFile(missing, "x")),
              "The report could not be saved to " + missing + ": No such file or directory.");
    // The one entry is the first report: the failed save added nothing.
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST(ReportFileTest, AReadOnlyFolderLeavesNoFileBehind) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    TempFolder folder;
    // Read and execute without write lets the folder be entered but not given new files.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    const std::string path = folder.file("report.html");
    EXPECT_EQ(shownFor(saveReportFile(path, "<html>")),
              "The report could not be saved to " + path + ": Permission denied.");
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST(ReportFileTest, AReadOnlyReportIsKeptAsItWas) {
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    TempFolder folder;
    const std::string path = folder.file("report.csv");
    writeBytes(path, "old report");
    // The file is read-only while its folder stays writable, so a save that renamed a new file
    // over the old one would succeed on POSIX and lose the old report. The save must be refused,
    // with the old bytes kept and no second file left.
    fs::permissions(path, fs::perms::owner_read);
    EXPECT_FALSE(saveReportFile(path, "new").succeeded());
    EXPECT_EQ(readBytes(path), "old report");
    EXPECT_EQ(folder.entryCount(), 1U);
}

}  // namespace
}  // namespace haldrim::test
