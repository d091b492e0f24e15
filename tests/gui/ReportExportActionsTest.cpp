/*
 * Checks that the odds window and the campaign window hand out their report correctly: as plain
 * text and Markdown on the clipboard, as a CSV file, and as PNG images of their charts. The
 * fixture fields two armies in the started main window, then a test opens one of the tool windows,
 * makes it active and works its ReportExportActions. The shared platform object answers file
 * dialogs from a queue and records dialogs and messages, so an answer has to be queued before the
 * action that asks for it. Expected values are mostly read from the open window itself.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "../files/TempFolder.h"
#include "StartedWindow.h"
#include "StrictCsv.h"
#include "gui/BarChartView.h"
#include "gui/CampaignWindow.h"
#include "gui/OddsWindow.h"
#include "gui/ReportExportActions.h"
#include "gui/ToolWindowOwner.h"
#include "session/ReportMarkdown.h"
#include "session/ReportPlainText.h"
#include "session/ReportTables.h"

namespace haldrim::test {
namespace {

namespace fs = std::filesystem;

// The pipe, asterisk, underscore and backticks all mean something in Markdown, so the Markdown
// copy must carry the escaped form, while plain text and CSV must carry the name exactly as it is
// here.
constexpr char kMarkedUnit[] = "Pike|men_*`x`";

// The items of the window's menu with the caption.
QList<QAction*> menuItems(QWidget& window, const QString& caption) {
    // Captions are compared with their ampersand, so callers pass "&File" and not "File". When
    // nothing matches, the failure is recorded and an empty list returned; callers assert the
    // list's size before they index into it.
    for (QAction* menu : window.findChild<QMenuBar*>()->actions()) {
        if (menu->text() == caption && menu->menu() != nullptr) {
            return menu->menu()->actions();
        }
    }
    ADD_FAILURE() << "no menu " << caption.toStdString();
    return {};
}

// Colours enough for a drawn chart rather than an empty background.
int coloursIn(const QImage& image) {
    // Every third pixel in both directions is enough: an image of 300 by 150 gives 100 by 50
    // samples. An image without pixels gives 0.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3) {
            seen.insert(image.pixel(x, y));
        }
    }
    return static_cast<int>(seen.size());
}

class ReportExportActionsTest : public StartedWindow {
protected:
    void SetUp() override {
        // The base class has to start the window first, because form() is used right after it. The
        // marked name goes into row 1 of side A, where the table and CSV tests look for it again.
        StartedWindow::SetUp();
        fieldTwoArmies();
        form().TabStrip.select(kTabSideA);
        form().txtUnitType[1].setText(kMarkedUnit);
        form().TabStrip.select(kTabCombat);
        settle();
    }

    OddsWindow& openOdds() {
        OddsWindow& odds = window->toolWindows().show<OddsWindow>("mnuOdds");
        activate(odds);
        return odds;
    }

    CampaignWindow& openCampaign() {
        CampaignWindow& campaign = window->toolWindows().show<CampaignWindow>("mnuCampaignForecast");
        // Only sets how many campaigns a run will fight. Nothing is fought here, and the test of
        // the missing report depends on that.
        campaign.campaigns().setValue(200);
        activate(campaign);
        return campaign;
    }

    static void activate(QWidget& shown) {
        // Shortcuts reach only the active window, so the key tests need this before they press
        // anything. A failed assertion leaves just this helper; the calling test goes on with its
        // failure recorded.
        QApplication::setActiveWindow(&shown);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        settle();
    }

    // Searches the window's children at any depth. The result is dereferenced at once, so this is
    // only for windows that own such an object.
    static ReportExportActions& actionsOf(QWidget& shown) { return *shown.findChild<ReportExportActions*>(); }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }

    // Each test gets its own fixture and so its own folder, which lets entryCount() tell exactly
    // what that test wrote.
    TempFolder folder;
};

TEST_F(ReportExportActionsTest, BothWindowsOfferTheCommandsWithTheirKeys) {
    // A braced list is evaluated from left to right, so the odds window opens first and the
    // campaign window is the active one afterwards. Both stay open during the loop.
    for (QWidget* shown : std::vector<QWidget*>{&openOdds(), &openCampaign()}) {
        const std::string name = shown->objectName().toStdString();
        const QList<QAction*> file = menuItems(*shown, QStringLiteral("&File"));
        ASSERT_EQ(file.size(), 2) << name;
        EXPECT_EQ(file[0]->text(), "Save as &CSV...");
        EXPECT_EQ(file[1]->text(), "Save Chart as &PNG");
        // Asserted rather than expected, because the number of entries in this submenu is read
        // further down.
        ASSERT_NE(file[1]->menu(), nullptr);
        const QList<QAction*> edit = menuItems(*shown, QStringLiteral("&Edit"));
        ASSERT_EQ(edit.size(), 2) << name;
        EXPECT_EQ(edit[0]->text(), "&Copy");
        EXPECT_EQ(edit[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
        EXPECT_EQ(edit[1]->text(), "Copy as &Markdown");
        EXPECT_EQ(edit[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));

        // The submenu must have one entry for each chart in the window, so a chart added without a
        // save command fails here.
        const QList<BarChartView*> charts = shown->findChildren<BarChartView*>();
        ASSERT_EQ(file[1]->menu()->actions().size(), charts.size()) << name;
        for (BarChartView* chart : charts) {
            EXPECT_FALSE(chart->accessibleName().isEmpty()) << name;
            ASSERT_EQ(chart->actions().size(), 1) << name;
            EXPECT_EQ(chart->actions()[0]->text(), "Save Chart as PNG...");
            // With this policy Qt builds the context menu from the widget's own actions, so the
            // single action checked above is the whole menu.
            EXPECT_EQ(chart->contextMenuPolicy(), Qt::ActionsContextMenu);
        }
    }
}

TEST_F(ReportExportActionsTest, ChartsSayTheirNameAndTheirTableToAScreenReader) {
    OddsWindow& odds = openOdds();
    const struct {
        BarChartView* chart;
        const char* name;
    } cases[] = {{&odds.casualtyChart(0), "Side A's casualties"},
                 {&odds.casualtyChart(1), "Side B's casualties"},
                 {&odds.marginChart(), "Battle margins"}};
    for (const auto& c : cases) {
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(c.chart);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Name), c.name);
        // The policy is a set of bits. Masking accepts StrongFocus too, which includes TabFocus,
        // and not just TabFocus alone.
        EXPECT_TRUE((c.chart->focusPolicy() & Qt::TabFocus) != 0) << "the Tab key reaches it";
        const QString description = reader->text(QAccessible::Description);
        // The description must be the same table that the plain text report would print for the
        // chart, in the form's locale.
        EXPECT_EQ(description,
                  QString::fromStdString(plainTableText(chartTable(c.chart->shownChart(), form().locale))));
        EXPECT_TRUE(description.startsWith(c.chart->chart()->title() + QLatin1Char('\n'))) << c.name;
        // A title on its own has one line break at most; more than three prove that table rows
        // follow it.
        EXPECT_GT(description.count(QLatin1Char('\n')), 3) << c.name;
    }
    // The table follows the chart.
    const QString before = odds.marginChart().accessibleDescription();
    // Changes the model while the odds window is open. The event loop is run between the two
    // settle() calls so that queued updates are done before the description is read again.
    form().txtTotalMod[0].setText("+9");
    settle();
    QTest::qWait(0);
    settle();
    EXPECT_NE(odds.marginChart().accessibleDescription(), before);
}

TEST_F(ReportExportActionsTest, CtrlCAndCtrlShiftCPutTheOddsReportOnTheClipboard) {
    OddsWindow& odds = openOdds();
    // Emptied first, so that text left from elsewhere cannot pass for a copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&odds, Qt::Key_C, Qt::ControlModifier);
    const QString plain = clipboardText();
    // Dereferencing the report requires that there is one; with two armies fielded the odds window
    // has it without any further step.
    EXPECT_EQ(plain, QString::fromStdString(plainReportText(*actionsOf(odds).report())));
    EXPECT_TRUE(plain.startsWith("Odds of the Next Battle\n\n" + odds.summary().text() + "\n\n"))
        << plain.toStdString();
    EXPECT_TRUE(plain.contains(kMarkedUnit));
    // The two what-if lines close the report, one below the other, after a blank line.
    EXPECT_TRUE(plain.endsWith("\n\n" + odds.whatIf(0).text() + "\n" + odds.whatIf(1).text() + "\n"));

    QTest::keyClick(&odds, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The clipboard keeps ownership of this object, so it is only read, and before anything else
    // is copied.
    const QMimeData* markdown = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(markdown, nullptr);
    EXPECT_TRUE(markdown->text().startsWith("## Odds of the Next Battle\n"));
    EXPECT_TRUE(markdown->text().contains(QString::fromStdString(markdownEscaped(kMarkedUnit))));
    // The same text is offered twice, as plain text and as text/markdown in UTF-8, so a program
    // that knows only one of the formats still gets the Markdown.
    EXPECT_EQ(markdown->data(QStringLiteral("text/markdown")), markdown->text().toUtf8());
}

// Copy copies a selection of the window's own as it did before it had a
// report to copy; only without one it copies the report.
TEST_F(ReportExportActionsTest, CtrlCInALabelOrTableCopiesWhatIsPickedThere) {
    OddsWindow& odds = openOdds();
    const QString report = QString::fromStdString(plainReportText(*actionsOf(odds).report()));
    // Focus is moved and settled before the clipboard is cleared, so whatever is read at the end
    // can only come from this key press.
    const auto pressCopy = [](QWidget& focused) {
        focused.setFocus();
        settle();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&focused, Qt::Key_C, Qt::ControlModifier);
        return clipboardText();
    };
    // Six characters from the start of the summary are "Side A". The selection of length 0 below
    // is no selection, and the same key then copies the whole report.
    odds.summary().setSelection(0, 6);
    EXPECT_EQ(pressCopy(odds.summary()), "Side A");
    odds.summary().setSelection(0, 0);
    EXPECT_EQ(pressCopy(odds.summary()), report);
    // In the table the current cell counts as picked. Row 1, column 1 is the marked unit's name,
    // copied without any escaping.
    odds.losses().setCurrentCell(1, 1);
    EXPECT_EQ(pressCopy(odds.losses()), kMarkedUnit);
    // A chart has no text to pick, so the key copies the report although the chart has the focus.
    EXPECT_EQ(pressCopy(odds.marginChart()), report);
}

TEST_F(ReportExportActionsTest, SaveAsCsvWritesTheReportThatReadsBack) {
    OddsWindow& odds = openOdds();
    const std::string path = folder.file("odds.csv");
    // Queued before the trigger, because the dialog is answered while the action runs.
    platform.fileDialogAnswers.push_back(path);
    actionsOf(odds).saveCsvAction()->trigger();

    ASSERT_EQ(platform.fileDialogs.size(), 1U);
    EXPECT_EQ(platform.fileDialogs[0].kind, FileDialogKind::Save);
    EXPECT_EQ(platform.fileDialogs[0].initialName, "Odds of the Next Battle.csv");
    EXPECT_EQ(platform.fileDialogs[0].category, FileCategory::BattleReport);
    EXPECT_TRUE(platform.messages.empty());
    const CsvRows rows = readCsv(readBytes(path));
    ASSERT_GT(rows.size(), 10U);
    EXPECT_EQ(rows[0], std::vector<std::string>{"Odds of the Next Battle"});
    // The summary has to arrive as one single cell, however it had to be quoted in the file.
    EXPECT_EQ(rows[2], std::vector<std::string>{odds.summary().text().toStdString()});
    // The unit's row is searched for, as its place depends on what stands above it. The size is
    // tested first, so shorter rows are never indexed.
    bool unitFound = false;
    for (const std::vector<std::string>& row : rows) {
        unitFound = unitFound || (row.size() == 4 && row[1] == kMarkedUnit && row[2] == "30");
    }
    EXPECT_TRUE(unitFound);
    struct stat written {};
    ASSERT_EQ(::stat(path.c_str(), &written), 0);
    // The umask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The mask 0777 drops the file type bits. With a umask of 022 the expected mode is 0666 & ~022
    // = 0644.
    EXPECT_EQ(written.st_mode & 0777U, 0666U & ~mask) << "as the log's exports";
}

TEST_F(ReportExportActionsTest, SaveChartAsPngWritesAnImageOfTheChart) {
    OddsWindow& odds = openOdds();
    ReportExportActions& actions = actionsOf(odds);
    const std::vector<BarChartView*> charts{&odds.casualtyChart(0), &odds.casualtyChart(1),
                                            &odds.marginChart()};
    // The first two charts are saved through the menu and the last through its context menu, so
    // both ways are covered. The dialog records add up over the loop, hence i + 1 and the index i.
    for (std::size_t i = 0; i < charts.size(); ++i) {
        const std::string path = folder.file("chart" + std::to_string(i) + ".png");
        platform.fileDialogAnswers.push_back(path);
        (i == 2 ? actions.chartContextAction(i) : actions.saveChartAction(i))->trigger();
        ASSERT_EQ(platform.fileDialogs.size(), i + 1);
        EXPECT_EQ(platform.fileDialogs[i].category, FileCategory::ChartImage);
        EXPECT_EQ(platform.fileDialogs[i].defaultExtension, ".png");
        EXPECT_EQ(platform.fileDialogs[i].initialName, charts[i]->accessibleName().toStdString() + ".png");
        const QImage image = QImage::fromData(QByteArray::fromStdString(readBytes(path)), "PNG");
        ASSERT_FALSE(image.isNull()) << path;
        // The image is measured in device pixels: a chart of 400 by 300 at a ratio of 2 must give
        // 800 by 600.
        EXPECT_EQ(image.size(), charts[i]->size() * charts[i]->devicePixelRatio());
        // An empty image has one colour, and a background with one plain ink has two.
        EXPECT_GT(coloursIn(image), 2) << "the chart is drawn";
    }
    EXPECT_TRUE(platform.messages.empty());
    // Exactly one file for each chart; a temporary file left behind would raise the count.
    EXPECT_EQ(folder.entryCount(), charts.size());
}

TEST_F(ReportExportActionsTest, ASaveIntoAMissingFolderTellsAndWritesNothing) {
    OddsWindow& odds = openOdds();
    ReportExportActions& actions = actionsOf(odds);
    // The subfolder "gone" is not created by the test, and saving must not create it either.
    const std::string csv = folder.file("gone/odds.csv");
    const std::string png = folder.file("gone/chart.png");
    // Calls the save step directly, without a dialog. A failure is told twice: by the returned
    // false and by one message to the user.
    EXPECT_FALSE(actions.saveCsvTo(csv));
    EXPECT_FALSE(actions.saveChartTo(0, png));
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0].text,
              "The report could not be saved to " + csv + ": No such file or directory.");
    EXPECT_EQ(platform.messages[1].text,
              "The report could not be saved to " + png + ": No such file or directory.");
    EXPECT_EQ(platform.messages[1].icon, MessageIcon::Exclamation);
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ReportExportActionsTest, ASaveIntoAReadOnlyFolderTellsAndLeavesNoFile) {
    // Permission bits do not hold root back, so the saves would succeed and the test would prove
    // nothing.
    if (runningAsRoot()) {
        GTEST_SKIP() << "root may write into a read-only folder";
    }
    CampaignWindow& campaign = openCampaign();
    // The campaign window has no report before its campaigns are fought, so the saves need this to
    // get as far as the file.
    campaign.run();
    settle();
    // Read and execute still allow the folder to be listed and searched; without write no file can
    // be created in it.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    ReportExportActions& actions = actionsOf(campaign);
    const std::string csv = folder.file("campaign.csv");
    const std::string png = folder.file("lengths.png");
    EXPECT_FALSE(actions.saveCsvTo(csv));
    EXPECT_FALSE(actions.saveChartTo(0, png));
    // Given back before the assertions, since a failing ASSERT leaves the test at once and the
    // folder would stay read-only.
    fs::permissions(folder.path(), fs::perms::owner_all);
    ASSERT_EQ(platform.messages.size(), 2U);
    EXPECT_EQ(platform.messages[0].text, "The report could not be saved to " + csv + ": Permission denied.");
    EXPECT_EQ(platform.messages[1].text, "The report could not be saved to " + png + ": Permission denied.");
    EXPECT_EQ(folder.entryCount(), 0U);
}

TEST_F(ReportExportActionsTest, TheCampaignReportIsThereOnlyOnceTheCampaignsWereFought) {
    CampaignWindow& campaign = openCampaign();
    ReportExportActions& actions = actionsOf(campaign);
    EXPECT_FALSE(actions.report().has_value());
    // A known text on the clipboard shows that copying without a report leaves the old content
    // alone instead of emptying it.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(&campaign, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), "kept");
    // Without a report neither command may get as far as asking for a file name.
    actions.saveCsvAction()->trigger();
    actions.saveChartAction(0)->trigger();
    EXPECT_TRUE(platform.fileDialogs.empty()) << "nothing to save yet";

    QTest::mouseClick(&campaign.runButton(), Qt::LeftButton);
    settle();
    activate(campaign);
    QTest::keyClick(&campaign, Qt::Key_C, Qt::ControlModifier);
    const QString plain = clipboardText();
    EXPECT_TRUE(plain.startsWith("Campaign Forecast\n\n" + campaign.report().text() + "\n\n"))
        << plain.toStdString();
    // Each line of the label must fill a line of its own in the copy, which is why the breaks on
    // both sides are part of the search.
    for (const QString& line : campaign.report().text().split('\n')) {
        EXPECT_TRUE(plain.contains("\n" + line + "\n")) << line.toStdString();
    }
    EXPECT_TRUE(plain.contains("\nStill standing after battle k\nbattle k"));
    EXPECT_TRUE(plain.contains("\nAverage survivors\n"));

    const std::string path = folder.file("lengths.png");
    platform.fileDialogAnswers.push_back(path);
    actions.saveChartAction(0)->trigger();
    // One dialog in all, so the triggers before the run still count as none.
    ASSERT_EQ(platform.fileDialogs.size(), 1U);
    EXPECT_EQ(platform.fileDialogs[0].initialName, "Campaign lengths.png");
    EXPECT_EQ(QImage(QString::fromStdString(path)).size(), campaign.battlesChart().size());
}

}  // namespace
}  // namespace haldrim::test
