/*
 * Drives the report commands through their menu actions, and once through a direct PDF save,
 * against a fake platform that hands out queued file names and records dialogs and messages. The
 * commands read the fixture's battles through a callback, so a written CSV or HTML file can be
 * compared with what the session functions yield for the same list. Files go to a temporary
 * folder, whose entry count shows whether anything besides the expected reports was left there.
 * Failures are provoked with a folder that does not exist and with a read-only file.
 */
#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringDecoder>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "../files/TempFolder.h"
#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "gui/BattleReportActions.h"
#include "session/BattleCsv.h"
#include "session/BattleReportHtml.h"

namespace haldrim::test {
namespace {

// Fills in just enough for a report with numbers that agree: on side 0 the die of 15 and the total
// of +3 give the result 18, and 12 of 200 in row 0 are lost. Side 1 keeps its defaults. The roster
// has to be complete before it moves into the shared pointer, since it is const from there on.
BattleRecord battle(std::string armyA, std::string armyB) {
    BattleRoster roster;
    roster.armyNames = {std::move(armyA), std::move(armyB)};
    roster.unitNames[0][0] = "Pikemen";
    BattleRecord record;
    record.roster = std::make_shared<const BattleRoster>(std::move(roster));
    record.sides[0].total = "+3";
    record.sides[0].die = 15;
    record.sides[0].result = 18;
    record.sides[0].had[0] = 200;
    record.sides[0].losses[0] = 12;
    record.margin = 16;
    record.loserCasualties = 45;
    record.victorCasualties = 5.85F;
    return record;
}

// The title of a PDF's information dictionary: a literal string in UTF-16
// with its byte order mark, where a backslash escapes the next byte.
QString pdfTitle(const std::string& pdf) {
    const std::string key = "/Title (";
    const std::size_t at = pdf.find(key);
    if (at == std::string::npos) {
        return {};
    }
    QByteArray bytes;
    // Stops at the first bracket that no backslash escapes. The inner ++i steps over an escaped
    // byte, so the closing bracket in "Red (Iron) Legion" is taken as text and does not end the
    // title early.
    for (std::size_t i = at + key.size(); i < pdf.size() && pdf[i] != ')'; ++i) {
        bytes += pdf[i] == '\\' ? pdf[++i] : pdf[i];
    }
    QStringDecoder utf16(QStringDecoder::Utf16BE);
    QString title = utf16(bytes);
    // A byte order mark that came through decoding would make the title differ from the plain text
    // it is compared with.
    if (title.startsWith(QChar(0xFEFF))) {
        title.remove(0, 1);
    }
    return title;
}

// A window with the report's commands in a menu of their own, as a test
// and a look at it need them until the program shows its battles.
class BattleReportActionsTest : public ::testing::Test {
protected:
    // The widgets are members of the fixture and so are built anew for each test; the application
    // they need is entered before the first and left after the last.
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    BattleReportActionsTest()
        : actions(
              platform, [this] { return battles; }, &window) {
        menu = window.menuBar()->addMenu(QStringLiteral("&Report"));
        actions.addTo(*menu);
    }

    // The names carry brackets and a letter outside ASCII, to exercise the escapes and the UTF-16
    // of the PDF title. The numbers 1 and 3 leave a gap, so a battle's number is not its place in
    // the list.
    std::vector<NumberedBattle> battles = {{1, battle("Red (Iron) Legion", "Moor Clans")},
                                           {3, battle("Ørnulf's Hird", "Moor Clans")}};
    FakePlatform platform;
    QMainWindow window;
    QMenu* menu = nullptr;
    // Declared after battles, platform and window because it is given access to all three: it is
    // built after them and destroyed before them.
    BattleReportActions actions;
    TempFolder folder;
};

TEST_F(BattleReportActionsTest, MenuHoldsTheFourCommands) {
    const QList<QAction*> shown = menu->actions();
    // An assertion, as the lines below index the list and must not run past its end.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[0]->text(), "Export as &CSV...");
    EXPECT_EQ(shown[1]->text(), "Export as &HTML...");
    EXPECT_EQ(shown[2]->text(), "&Print...");
    EXPECT_EQ(shown[3]->text(), "Save as P&DF...");
    EXPECT_EQ(shown[2]->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

TEST_F(BattleReportActionsTest, SaveAsPdfWritesAPdfThatNamesTheArmies) {
    const std::string path = folder.file("report.pdf");
    // The queued path plays the user's choice in the save dialog that the action opens.
    platform.fileDialogAnswers.push_back(path);
    actions.savePdfAction()->trigger();

    ASSERT_EQ(platform.fileDialogs.size(), 1U);
    EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(platform.fileDialogs[0].defaultExtension, ".pdf");
    EXPECT_TRUE(platform.messages.empty());
    const std::string pdf = readBytes(path);
    // A search backwards from position 0 can match only at the very start, so this tests the
    // file's prefix.
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0U);
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
    // The line end keeps "/Type /Pages", the page tree's entry, from passing for a page.
    EXPECT_NE(pdf.find("/Type /Page\n"), std::string::npos);
    EXPECT_EQ(pdfTitle(pdf),
              QString::fromUtf8("Haldrim Battle Report: Red (Iron) Legion against Moor Clans; Ørnulf's Hird "
                                "against Moor Clans"));

    // The pages show what the document holds.
    const QString text = actions.reportDocument()->toPlainText();
    for (const char* shown : {"Red (Iron) Legion (Side A) against Moor Clans (Side B)", "Ørnulf's Hird",
                              "Loser's casualties (Side B): 45%", "Pikemen", "Side A won by 16."}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown;
    }
    // The report is the folder's only entry, so no temporary file stays behind.
    EXPECT_EQ(folder.entryCount(), 1U);
}

TEST_F(BattleReportActionsTest, ExportsWriteTheChosenFileOrSayWhyNot) {
    const std::string csv = folder.file("battles.csv");
    const std::string html = folder.file("battles.html");
    const std::string missing = folder.file("gone/battles.csv");
    // Answers are used in this order: a CSV file, an HTML file, a cancelled dialog and a path in a
    // folder that does not exist.
    platform.fileDialogAnswers = {csv, html, std::nullopt, missing};
    actions.exportCsvAction()->trigger();
    actions.exportHtmlAction()->trigger();
    actions.exportCsvAction()->trigger();
    actions.exportCsvAction()->trigger();

    ASSERT_EQ(platform.fileDialogs.size(), 4U);
    EXPECT_EQ(platform.fileDialogs[0].defaultExtension, ".csv");
    EXPECT_EQ(platform.fileDialogs[1].defaultExtension, ".html");
    for (const FileDialogRequest& asked : platform.fileDialogs) {
        EXPECT_EQ(asked.category, FileCategory::BattleReport);
    }
    EXPECT_EQ(readBytes(csv), battlesCsv(battles));
    EXPECT_EQ(readBytes(html), battleReportHtml(battles));
    // Four dialogs bring one message: cancelling is silent, and only the missing folder is
    // reported. For the same reason the folder ends up with two files.
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].text,
              "The report could not be saved to " + missing + ": No such file or directory.");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(folder.entryCount(), 2U);
}

TEST_F(BattleReportActionsTest, AFailedPdfLeavesTheOldFileWhole) {
    // Permission bits do not hold root back, so the save would succeed and the test would fail for
    // no fault of the code.
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write a read-only file";
    }
    const std::string path = folder.file("report.pdf");
    writeBytes(path, "old report");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // Called directly, without a dialog, to see the result that a triggered action does not
    // return.
    EXPECT_FALSE(actions.savePdfTo(path));
    ASSERT_EQ(platform.messages.size(), 1U);
    EXPECT_EQ(platform.messages[0].text, "The report could not be saved to " + path + ": Permission denied.");
    EXPECT_EQ(readBytes(path), "old report");
}

}  // namespace
}  // namespace haldrim::test
