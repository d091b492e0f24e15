/*
 * Drives the main window with simulated clicks and key presses to check the battle log and the
 * undo and redo of applied casualties. The fixture gives Side B's first unit 300 soldiers and ends
 * on the combat tab; the tests queue dice, click Roll All and then look at the log window, the
 * Edit menu or the stored soldier count. Dice have to be queued before the click that draws them.
 * Much of the undo part settles who gets Ctrl+Z: the text box with the focus or the Edit menu.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include "StartedWindow.h"
#include "form/ModelSnapshot.h"
#include "gui/BattleLogWindow.h"
#include "gui/BattleReportActions.h"
#include "gui/ToolWindowOwner.h"
#include "gui/WindowMenus.h"

namespace haldrim::test {
namespace {

class JournalWindowTest : public StartedWindow {
protected:
    void SetUp() override {
        // The base set-up runs first because the lines below need its form. Side B is selected
        // before the texts are set, since both armies are edited through the same boxes; the tests
        // count on finding the 300 in SideArmy[1].UnitNum[0].
        StartedWindow::SetUp();
        form().TabStrip.select(kTabSideB);
        form().txtArmyName.setText("Marsh Raiders");
        form().txtUnitNum[0].setText("300");
        form().TabStrip.select(kTabCombat);
        settle();
    }

    // The name has to belong to an existing action, as the pointer is dereferenced at once.
    QAction& item(const std::string& name) { return *window->menus().action(name); }
    BattleLogWindow& showBattleLog() { return window->toolWindows().show<BattleLogWindow>("mnuBattleLog"); }

    void clickWidget(const Control& control) {
        QTest::mouseClick(widgetOf(control), Qt::LeftButton);
        settle();
    }

    void rollAll(int dieA, int dieB) {
        // Values are queued in the order they are drawn: Side A's die, Side B's die, the winner's
        // casualty roll, then a plain draw that places the winner's losses within the range of
        // that roll. With the last two fixed, a test varies only who wins and by how much.
        random.pushFace(dieA);
        random.pushFace(dieB);
        random.pushFace(10);
        random.push(0.0);
        clickWidget(form().cmdRollAll);
    }

    void pressOn(QWidget* widget, QKeyCombination keys) {
        // The key is sent to the given widget whether or not it has the focus. QTest offers it to
        // shortcuts as well, so Ctrl+B or Ctrl+Z can fire a menu action from here.
        QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
        settle();
    }
};

TEST_F(JournalWindowTest, EditAndViewFollowFileAndUndoIsGreyedUntilThereIsAStep) {
    QStringList titles;
    for (const QAction* menu : window->menuBar()->actions()) {
        titles << menu->text();
    }
    ASSERT_GE(titles.size(), 3);
    EXPECT_EQ(titles.mid(1, 2), (QStringList{"&Edit", "&View"}));
    // The texts that SetUp assigned through the form count as no step, so there is nothing to undo
    // yet and the item shows no step name.
    EXPECT_FALSE(item("mnuUndo").isEnabled());
    EXPECT_FALSE(item("mnuRedo").isEnabled());
    EXPECT_EQ(item("mnuUndo").text(), "&Undo");
    EXPECT_EQ(item("mnuBattleLog").shortcut(), QKeySequence(QStringLiteral("Ctrl+B")));
}

TEST_F(JournalWindowTest, TheBattleLogListsBattlesNewestFirstAndFollowsTheTab) {
    rollAll(15, 4);
    rollAll(2, 17);
    pressOn(widgetOf(form().cmdRollAll), QKeyCombination(Qt::ControlModifier, Qt::Key_B));
    BattleLogWindow& log = showBattleLog();
    ASSERT_TRUE(log.isVisible());
    ASSERT_EQ(log.entryList().count(), 2);
    EXPECT_TRUE(log.entryList().item(1)->text().startsWith("1. "));
    EXPECT_TRUE(log.entryList().item(0)->text().startsWith("2. Battle: (no name) against Marsh Raiders"));
    EXPECT_TRUE(log.entryList().item(0)->text().contains(", Side B won by "));
    EXPECT_TRUE(log.details().toPlainText().contains("Marsh Raiders"));
    EXPECT_TRUE(log.details().toPlainText().contains("Losses of Marsh Raiders (Side B)"));

    // Picking an older entry must only change the details shown. The snapshots before and after
    // would differ if it also put that battle back into the form.
    const ModelSnapshot shown = takeSnapshot(form());
    log.entryList().setCurrentRow(1);
    EXPECT_TRUE(log.details().toPlainText().startsWith("Battle 1: "));
    EXPECT_EQ(takeSnapshot(form()), shown);

    rollAll(9, 3);
    // The new battle goes in at row 0 and pushes the others down, so battle 1 moves from row 1 to
    // row 2 and keeps its number.
    EXPECT_EQ(log.entryList().count(), 3);
    EXPECT_TRUE(log.entryList().item(0)->text().startsWith("3. "));
    EXPECT_TRUE(log.entryList().item(2)->text().startsWith("1. "));
    // Applying the losses changes the entry of the battle already logged: its heading gains ",
    // applied".
    clickWidget(form().cmdApplyCasualties[1]);
    log.entryList().setCurrentRow(0);
    EXPECT_TRUE(log.details().toPlainText().contains("Losses of Marsh Raiders (Side B), applied"));
    // Asking for the log while it is open gives back the same window, not a second one.
    EXPECT_EQ(&showBattleLog(), &log);
}

TEST_F(JournalWindowTest, EscapeClosesTheBattleLogWhichOpensAgain) {
    rollAll(15, 4);
    for (int round = 0; round < 2; ++round) {
        // Closing may delete the window, so a QPointer is held: it turns null in that case, and
        // the check below accepts either a deleted or a hidden window.
        const QPointer<BattleLogWindow> log = &showBattleLog();
        ASSERT_TRUE(QTest::qWaitForWindowActive(log));
        // The second round still finds one battle, so the entries outlive the window that listed
        // them.
        ASSERT_EQ(log->entryList().count(), 1) << "round " << round;
        log->entryList().setFocus();
        settle();
        pressOn(&log->entryList(), Qt::Key_Escape);
        EXPECT_TRUE(log.isNull() || !log->isVisible()) << "round " << round;
    }
}

TEST_F(JournalWindowTest, TheLogsFileMenuReportsItsBattlesOldestFirstAndNothingElse) {
    rollAll(15, 4);
    for (const int face : {12, 3, 10}) {  // the one battle a cancelled count asks for
        random.pushFace(face);
    }
    random.push(0.0);
    clickWidget(form().cmdSimulate);
    rollAll(2, 17);
    BattleLogWindow& log = showBattleLog();
    ASSERT_EQ(log.entryList().count(), 3);
    const QList<QAction*> items = log.fileMenu().actions();
    EXPECT_TRUE(items.contains(log.reportActions().exportCsvAction()));
    EXPECT_TRUE(items.contains(log.reportActions().printAction()));

    // Numbered as the log lists them, the simulation between.
    const QString report = log.reportActions().reportDocument()->toPlainText();
    const qsizetype first = report.indexOf("Battle 1: ");
    const qsizetype second = report.indexOf("Battle 3: ");
    // With the first position known to be 0 or more, the next check also fails when "Battle 3: "
    // is missing, because indexOf then gives -1.
    ASSERT_GE(first, 0);
    EXPECT_GT(second, first);
    // The simulation took number 2 in the list, so the report leaves a gap there instead of
    // renumbering battle 3.
    EXPECT_EQ(report.indexOf("Battle 2: "), -1);
    EXPECT_TRUE(report.contains("Side B won by"));
    EXPECT_TRUE(log.entryList().item(0)->text().startsWith("3. "));
}

// The newest entry is picked as it arrives, whatever was picked before.
TEST_F(JournalWindowTest, TheLogsSelectionFollowsANewEntry) {
    rollAll(15, 4);
    rollAll(2, 17);
    BattleLogWindow& log = showBattleLog();
    // Row 1 holds battle 1 here. Had the selection stayed with that entry, the third battle would
    // have moved it to row 2; the test expects row 0.
    log.entryList().setCurrentRow(1);
    rollAll(9, 9);
    settle();
    ASSERT_EQ(log.entryList().count(), 3);
    EXPECT_EQ(log.entryList().currentRow(), 0);
    EXPECT_TRUE(log.entryList().currentItem()->text().startsWith("3. "));
    EXPECT_TRUE(log.details().toPlainText().contains("Battle 3: "));
}

TEST_F(JournalWindowTest, UndoAfterApplyGivesTheSoldiersBack) {
    rollAll(15, 4);
    clickWidget(form().cmdApplyCasualties[1]);
    // The count after the losses is kept because redo has to arrive at exactly this number again.
    const std::int32_t left = form().armies.SideArmy[1].UnitNum[0];
    ASSERT_LT(left, 300);
    EXPECT_EQ(item("mnuUndo").text(), "&Undo Apply Casualties to Side B");

    pressOn(widgetOf(form().cmdApplyCasualties[1]), QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    // The flush brings the widgets up to date with the form before the box's text is read. Box 8
    // is where Side B's first unit starts, after the eight places of Side A.
    window->binder().flush();
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], 300);
    EXPECT_EQ(static_cast<QLineEdit*>(widgetOf(form().txtANum[8]))->text(), "300");
    EXPECT_EQ(item("mnuRedo").text(), "&Redo Apply Casualties to Side B");

    pressOn(widgetOf(form().cmdApplyCasualties[1]), QKeyCombination(Qt::ControlModifier, Qt::Key_Y));
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], left);
}

TEST_F(JournalWindowTest, CtrlZInATextBoxUndoesItsTypingWhileTheMenuStillUndoesTheApply) {
    rollAll(15, 4);
    clickWidget(form().cmdApplyCasualties[1]);
    const std::int32_t left = form().armies.SideArmy[1].UnitNum[0];
    auto* result = static_cast<QLineEdit*>(widgetOf(form().txtResult[0]));
    result->setFocus(Qt::TabFocusReason);
    settle();
    const QString rolled = result->text();
    // Focus by Tab selects the whole text of a QLineEdit. End drops that selection, so the 7 is
    // added to the rolled number instead of replacing it.
    QTest::keyClick(result, Qt::Key_End);
    QTest::keyClicks(result, "7");
    settle();
    ASSERT_EQ(form().txtResult[0].text(), (rolled + "7").toStdString());

    pressOn(result, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(result->text(), rolled);
    EXPECT_EQ(form().txtResult[0].text(), rolled.toStdString());
    // The first Ctrl+Z belonged to the box: its 7 is gone while the applied losses still stand.
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], left);

    pressOn(result, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], 300)
        << "with its typing undone, the box leaves Ctrl+Z to Undo";
    EXPECT_EQ(result->text(), rolled);
}

// A box the focus has just reached has nothing of its own to undo or redo,
// whether a plain box or the line of a drop-down box.
TEST_F(JournalWindowTest, UndoAndRedoKeysInAFreshlyFocusedBoxReachTheEditMenu) {
    rollAll(15, 4);
    clickWidget(form().cmdApplyCasualties[1]);
    const std::int32_t left = form().armies.SideArmy[1].UnitNum[0];
    ASSERT_LT(left, 300);
    const struct {
        const Control* box;
        int tab;
    } boxes[] = {{&form().txtLoses[1], kTabCombat}, {&form().cmbLevel, kTabSideB}};
    const struct {
        QKeyCombination keys;
        std::int32_t units;
    } steps[] = {{Qt::CTRL | Qt::Key_Z, 300},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, left},
                 {Qt::CTRL | Qt::Key_Z, 300},
                 {Qt::CTRL | Qt::Key_Y, left}};
    for (const auto& box : boxes) {
        // A widget on a hidden page cannot take the focus, so the box's tab is shown first.
        form().TabStrip.select(box.tab);
        settle();
        QWidget* widget = widgetOf(*box.box);
        for (const auto& step : steps) {
            widget->setFocus(Qt::TabFocusReason);
            settle();
            // This holds for the drop-down box too: an editable QComboBox is the focus proxy of
            // its own line edit, so the box itself is the focus widget.
            ASSERT_EQ(QApplication::focusWidget(), widget);
            pressOn(widget, step.keys);
            EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], step.units)
                << box.box->name() << " " << QKeySequence(step.keys).toString().toStdString();
        }
    }
}

TEST_F(JournalWindowTest, TypingBeforeTheBoxLastTookTheFocusIsNoLongerItsToUndo) {
    rollAll(15, 4);
    clickWidget(form().cmdApplyCasualties[1]);
    auto* result = static_cast<QLineEdit*>(widgetOf(form().txtResult[0]));
    result->setFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClick(result, Qt::Key_End);
    QTest::keyClicks(result, "7");
    settle();
    const QString typed = result->text();
    // Leaving the box and coming back ends its claim on the earlier typing. Ctrl+Z then gives the
    // soldiers back and the 7 stays in the box.
    widgetOf(form().txtLoses[0])->setFocus(Qt::TabFocusReason);
    settle();
    result->setFocus(Qt::MouseFocusReason);
    settle();

    pressOn(result, QKeyCombination(Qt::ControlModifier, Qt::Key_Z));
    EXPECT_EQ(form().armies.SideArmy[1].UnitNum[0], 300);
    EXPECT_EQ(result->text(), typed);
}

}  // namespace
}  // namespace haldrim::test
