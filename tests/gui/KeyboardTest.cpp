/*
 * Checks that the program can be worked from the keyboard: Tab stops, arrow keys in option groups,
 * tab switching, access keys, accessible names and Escape in the help window. Keys go to whichever
 * widget has the focus, and the result is read back by mapping the focus widget to a form control,
 * so a test sets the focus first and then presses. Several checks compare the form's state with
 * the widget's, since a key must change both. The help window test stands apart from the fixture
 * and starts and ends the Qt application itself.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "StartedWindow.h"
#include "form/MainForm.h"
#include "gui/BattleLogWindow.h"
#include "gui/FormBinder.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/QtPlatform.h"
#include "gui/ToolWindowOwner.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {
namespace {

// The window with the shipped catalogue.
class KeyboardTest : public StartedWindow {
protected:
    // The data folder is found from this source file's own path: three steps up from
    // tests/gui/KeyboardTest.cpp is the project's root.
    KeyboardTest()
        : StartedWindow(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string()) {
    }

    // The key goes where a user's would: to the widget with the focus.
    static void press(QKeyCombination keys) {
        QWidget* focused = QApplication::focusWidget();
        // A fatal assertion in a helper ends only the helper. The test goes on after it, with the
        // failure recorded and no key sent.
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, keys.key(), keys.keyboardModifiers());
        settle();
    }

    void focus(const Control& control) {
        widgetOf(control)->setFocus(Qt::TabFocusReason);
        settle();
    }

    // The control whose widget has the focus, or holds the widget that has it.
    const Control* focusedControl() {
        // The search starts at the focus widget and climbs through its parents, so the innermost
        // control wins. That way a widget inside a control counts as that control, and a frame is
        // reported only when nothing nearer matches.
        for (QWidget* widget = QApplication::focusWidget(); widget != nullptr;
             widget = widget->parentWidget()) {
            for (const Control* control : form().controls()) {
                if (widgetOf(*control) == widget) {
                    return control;
                }
            }
        }
        return nullptr;
    }

    std::string categoryText(int c) {
        return static_cast<QComboBox*>(widgetOf(form().cmbOpt[c]))->currentText().toStdString();
    }
};

TEST_F(KeyboardTest, AnOptionGroupIsOneTabStopOnItsSelectedOption) {
    form().opt[22]->setSelected(true);
    settle();
    // Category 4's box comes just before its option group in the tab order, so one Tab should
    // enter the group and land on option 22, passing over the options before it.
    focus(form().cmbOpt[4]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), form().opt[22].get());
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), &form().cmbLevel) << "one more Tab leaves the group";
    press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(focusedControl(), form().opt[22].get()) << "and Shift+Tab comes back to it";
}

TEST_F(KeyboardTest, AGroupWithoutASelectionStopsOnItsFirstOption) {
    focus(form().cmbOpt[0]);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusedControl(), form().opt[0].get());
    EXPECT_FALSE(form().opt[0]->selected()) << "the Tab key only moves the focus";
    press(Qt::Key_Tab);
    // The second Tab must leave the group: with no selection, the first option is still the
    // group's only stop.
    EXPECT_FALSE(focusedControl() == form().opt[1].get());
}

// Each arrow selects as a click does: the category's box takes the option's
// values, down the frame and round its ends, across Leadership's two ranges.
TEST_F(KeyboardTest, ArrowKeysSelectWithinTheGroupAndRunTheHandler) {
    form().opt[23]->setSelected(true);
    settle();
    focus(*form().opt[23]);
    const struct {
        Qt::Key key;
        int option;
        // The options run 20 to 24 and then 39, 40. Down and Right go forward, Up and Left go
        // back: 24 leads to 39 across the gap, 40 wraps to 20, and Up from 20 returns to 40.
        const char* value;
    } steps[] = {{Qt::Key_Down, 24, "+3"}, {Qt::Key_Right, 39, "+4"}, {Qt::Key_Down, 40, "+5"},
                 {Qt::Key_Down, 20, "-2"}, {Qt::Key_Up, 40, "+5"},    {Qt::Key_Left, 39, "+4"}};
    for (const auto& step : steps) {
        press(step.key);
        EXPECT_EQ(focusedControl(), form().opt[step.option].get()) << step.option;
        // The selection is checked in the form, on the button and through the category's box, as a
        // key could move one and leave the others behind.
        EXPECT_TRUE(form().opt[step.option]->selected()) << step.option;
        EXPECT_TRUE(static_cast<QAbstractButton*>(widgetOf(*form().opt[step.option]))->isChecked());
        EXPECT_EQ(categoryText(4), step.value) << step.option;
    }
    EXPECT_FALSE(form().opt[23]->selected());
    // Option 39 was the last one reached, so leaving the group and coming back has to stop there
    // and not on 23, where the test began.
    press(Qt::Key_Tab);
    press(Qt::SHIFT | Qt::Key_Backtab);
    EXPECT_EQ(focusedControl(), form().opt[39].get()) << "the stop follows the selection";
}

TEST_F(KeyboardTest, CtrlTabAndCtrlPageKeysSwitchTabsRoundTheStrip) {
    focus(form().txtArmyName);
    const struct {
        QKeyCombination keys;
        // The strip is a ring of Side A, Side B and Combat. From Side A the steps go forward to
        // Side B, Combat and round to Side A, then back to Combat, Side B, Side A and round to
        // Combat.
        int tab;
    } steps[] = {{Qt::CTRL | Qt::Key_Tab, kTabSideB},
                 {Qt::CTRL | Qt::Key_PageDown, kTabCombat},
                 {Qt::CTRL | Qt::Key_Tab, kTabSideA},
                 // Shift+Tab comes as Backtab or as Tab, as the platform's keyboard has it.
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, kTabCombat},
                 {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, kTabSideB},
                 {Qt::CTRL | Qt::Key_PageUp, kTabSideA},
                 {Qt::CTRL | Qt::Key_PageUp, kTabCombat}};
    for (const auto& step : steps) {
        // Switching tabs hides the page that held the focus, which can leave no focus widget at
        // all. The window then takes it, because press() needs one.
        if (QApplication::focusWidget() == nullptr) {
            window->setFocus();
        }
        press(step.keys);
        EXPECT_EQ(form().selectedTab(), step.tab);
        // The tab strip's handler ran: it shows the frame of the tab.
        EXPECT_EQ(widgetOf(form().FrameCombat)->isVisible(), step.tab == kTabCombat) << step.tab;
        // Both sides share the one army frame, so it shows on two of the three tabs.
        EXPECT_EQ(widgetOf(form().FrameArmy)->isVisible(), step.tab != kTabCombat) << step.tab;
    }
}

// Alt and a key press a button only on the page shown; no two keys of a page,
// nor a page's key and the menu bar's, are the same.
TEST_F(KeyboardTest, AccessKeysDoNotClashWithinAPageOrWithTheMenuBar) {
    std::set<int> menuBar;
    for (const QAction* menu : window->menuBar()->actions()) {
        ASSERT_TRUE(menuBar.insert(QKeySequence::mnemonic(menu->text())[0].toCombined()).second);
    }
    for (const Frame* page : {&form().FrameArmy, &form().FrameCombat}) {
        // Each page starts from a copy of the menu bar's keys, so one failed insert reveals a
        // clash with the bar or within the page. The pages are not compared with each other, since
        // only one shows at a time: Load and Roll may both use Alt+L.
        std::set<int> keys = menuBar;
        for (QPushButton* button : widgetOf(*page)->findChildren<QPushButton*>()) {
            const QKeySequence key = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(key.isEmpty()) << button->text().toStdString();
            EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << button->text().toStdString();
        }
    }
    EXPECT_EQ(static_cast<QPushButton*>(widgetOf(form().cmdLoadArmy))->text(), "&Load");
    // The ampersand exists only in the widget's text; the form's caption stays plain.
    EXPECT_EQ(form().cmdLoadArmy.caption(), "Load");

    // A button pressed by its key shows the press before it clicks.
    const auto loadAsked = [this] { return !platform.fileDialogs.empty(); };
    focus(form().txtArmyName);
    press(Qt::ALT | Qt::Key_L);
    EXPECT_TRUE(QTest::qWaitFor(loadAsked)) << "Alt+L pressed Load";
    // Emptied so that the last check sees only a dialog asked for from the combat tab.
    platform.fileDialogs.clear();
    form().TabStrip.select(kTabCombat);
    settle();
    focus(form().txtTotalMod[0]);
    // More draws are queued than are checked one by one: any drop below ten shows that the button
    // rolled.
    for (int draw = 0; draw < 10; ++draw) {
        random.push(0.5);
    }
    press(Qt::ALT | Qt::Key_L);
    EXPECT_TRUE(QTest::qWaitFor([this] { return random.remaining() < 10; }))
        << "the combat tab's Ro&ll rolled";
    EXPECT_FALSE(loadAsked()) << "Load is not on the combat tab";
}

// Every menu of every window the program opens, and each window's menu bar.
TEST_F(KeyboardTest, NoTwoItemsOfAMenuShareAnAccessKey) {
    BattleLogWindow& log = window->toolWindows().show<BattleLogWindow>("mnuBattleLog");
    // These windows are opened first so that their menus exist when the top-level widgets are
    // searched.
    for (const char* view : {"mnuOdds", "mnuCampaignForecast"}) {
        window->menus().action(view)->trigger();
    }
    settle();
    // The search goes through all levels below each top-level widget and can meet the same menu
    // more than once; the set keeps it from being checked twice.
    std::set<QWidget*> menus;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
            menus.insert(bar);
        }
        for (QMenu* menu : top->findChildren<QMenu*>()) {
            menus.insert(menu);
        }
    }
    // Two menus known to exist must be among those found, or the loop below could pass by checking
    // nothing.
    ASSERT_TRUE(menus.count(&log.fileMenu()));
    ASSERT_TRUE(menus.count(window->menus().menu("mnuView")));
    for (QWidget* menu : menus) {
        // A fresh map for each menu, as the same letter may be used again in another one.
        std::map<int, QString> keys;
        for (const QAction* item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (item->isSeparator() || key.isEmpty()) {
                continue;
            }
            // When the key is taken, emplace adds nothing and returns the entry already there,
            // which lets the message name both items.
            const auto [held, added] = keys.emplace(key[0].toCombined(), item->text());
            EXPECT_TRUE(added) << menu->objectName().toStdString() << ": " << item->text().toStdString()
                               << " and " << held->second.toStdString();
        }
    }
}

TEST_F(KeyboardTest, ControlsHaveTheNamesOfTheirLabels) {
    EXPECT_EQ(widgetOf(form().txtResult[0])->accessibleName(), "Side A Gets");
    EXPECT_EQ(widgetOf(form().txtUnitType[1])->accessibleName(), "Type of Unit #2");
    auto* level = static_cast<QComboBox*>(widgetOf(form().cmbLevel));
    EXPECT_EQ(level->accessibleName(), "Average Troop Level");
    // The inner line edit is a widget of its own, so it needs the name as well as the drop-down
    // box around it.
    EXPECT_EQ(level->lineEdit()->accessibleName(), "Average Troop Level");
    EXPECT_EQ(widgetOf(form().cmbOpt[2])->accessibleName(), "Armor Class");
    // The button's access key must not show in the name: no ampersand is left in it.
    EXPECT_EQ(widgetOf(form().cmdRollAll)->accessibleName(), "Roll All");
    // A fatal check, because the next line indexes element 2.
    ASSERT_GT(form().cmbMisc.size(), 2U);
    EXPECT_EQ(widgetOf(*form().cmbMisc[2])->accessibleName().toStdString(), form().chkMisc[2]->caption());
}

TEST(HelpWindowKeysTest, EscapeClosesTheHelpWindow) {
    QtApplicationScope::enter();
    {
        QtPlatform platform;
        platform.showHelpContents();
        HelpWindow& help = *platform.helpWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
        help.findField().setFocus();
        QTest::keyClick(&help.findField(), Qt::Key_Escape);
        // Escape hides this window without deleting it, so the reference stays good for the second
        // opening.
        EXPECT_FALSE(help.isVisible());
        platform.showHelpContents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&help)) << "and it opens again";
        QTest::keyClick(&help.browser(), Qt::Key_Escape);
        EXPECT_FALSE(help.isVisible());
    }
    QtApplicationScope::leave();
}

}  // namespace
}  // namespace haldrim::test
