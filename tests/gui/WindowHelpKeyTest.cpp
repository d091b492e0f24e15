/*
 * Checks that F1 asks for the help topic of the active window, both in the tool windows and in the
 * main window. A test opens its windows, activates one and presses the key; the topic numbers are
 * then read from the platform's record. Activation has to come first, because the key goes to
 * whatever the application reports as focused.
 */
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "StartedWindow.h"
#include "gui/BattleLogWindow.h"
#include "gui/CampaignWindow.h"
#include "gui/OddsWindow.h"
#include "gui/ToolWindowOwner.h"

namespace haldrim::test {
namespace {

class WindowHelpKeyTest : public StartedWindow {
protected:
    // The topics that F1 asks for, pressed on the focused widget of the active window.
    std::vector<int> pressF1() {
        // Cleared so that the result holds this press alone; the tests compare the whole list, so
        // a second topic fails them as well.
        platform.helpTopicsShown.clear();
        QWidget* target = QApplication::focusWidget();
        // With no focused widget the key goes to the active window itself.
        QTest::keyClick(target != nullptr ? target : QApplication::activeWindow(), Qt::Key_F1);
        settle();
        return platform.helpTopicsShown;
    }

    void activate(QWidget& shown) {
        shown.activateWindow();
        // ASSERT_TRUE returns from its function without a value, which is why this helper is void.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        settle();
    }

    // Opened by its shortcut, Ctrl+D on the main window, and then looked up among the windows
    // shown.
    QWidget& openOdds() {
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        settle();
        return *window->toolWindows().shown(toolWindow("mnuOdds"));
    }
    QWidget& openCampaign() { return window->toolWindows().show<CampaignWindow>("mnuCampaignForecast"); }
    QWidget& openBattleLog() { return window->toolWindows().show<BattleLogWindow>("mnuBattleLog"); }
};

TEST_F(WindowHelpKeyTest, F1InEachWindowOpensThatWindowsTopicOnly) {
    const struct {
        const char* name;
        std::function<QWidget&()> open;
        int topic;
    } cases[] = {
        {"Odds", [this]() -> QWidget& { return openOdds(); }, 1200},
        {"Campaign Forecast", [this]() -> QWidget& { return openCampaign(); }, 1210},
        {"Battle Log", [this]() -> QWidget& { return openBattleLog(); }, 1220},
    };
    for (const auto& c : cases) {
        QWidget& shown = c.open();
        activate(shown);
        EXPECT_EQ(pressF1(), std::vector<int>{c.topic}) << c.name;
        // The second press starts from another widget in the focus chain, so the topic must also
        // be found from there.
        QWidget* inner = shown.nextInFocusChain();
        ASSERT_NE(inner, nullptr);
        inner->setFocus();
        settle();
        EXPECT_EQ(pressF1(), std::vector<int>{c.topic}) << c.name << ", focus on a control inside";
    }
}

TEST_F(WindowHelpKeyTest, TheMainWindowKeepsItsOwnF1WhileTheOthersAreOpen) {
    // The list opens all three windows before the loop activates the first of them.
    for (QWidget* shown : {&openOdds(), &openCampaign(), &openBattleLog()}) {
        activate(*shown);
    }
    activate(*window);
    form().TabStrip.select(kTabCombat);
    settle();
    // The focus is put on a control of the Combat tab, whose topic must come back alone although
    // three other windows are open.
    widgetOf(form().cmdSimulate)->setFocus();
    EXPECT_EQ(pressF1(), std::vector<int>{1150});
}

}  // namespace
}  // namespace haldrim::test
