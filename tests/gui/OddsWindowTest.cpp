/*
 * Drives a started main window with keys and form changes and checks that the odds on the status
 * bar, in the odds window and in its charts follow the armies. The tests enter units through
 * typeUnit or write to the form directly, then read the widgets back. The expected status text is
 * worked out afresh from the same form with exactOdds and liveOddsText, so none is written out
 * here. The odds arrive on a later turn of the event loop, so input has to be settled before
 * anything is read.
 */
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

#include "StartedWindow.h"
#include "gui/BarChartView.h"
#include "gui/LiveOddsView.h"
#include "gui/OddsWindow.h"
#include "gui/ToolWindowOwner.h"
#include "session/LiveOdds.h"

#include "battle/ExactOdds.h"

namespace haldrim::test {
namespace {

class OddsWindowTest : public StartedWindow {
protected:
    // The focus is looked up across the whole application, so the key goes to whichever window
    // holds it; the main window gets it only when nothing has the focus.
    void press(QKeyCombination keys) {
        QTest::keyClick(QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get(),
                        keys.key(), keys.keyboardModifiers());
        settle();
    }

    void typeUnit(int tab, int row, const char* type, const char* count) {
        form().TabStrip.select(tab);
        form().txtUnitType[row].setText(type);
        settle();
        auto* box = qobject_cast<QLineEdit*>(widgetOf(form().txtUnitNum[row]));
        ASSERT_NE(box, nullptr);
        // Typing replaces the selection, so 400 typed over 100 gives 400 and not a longer number.
        box->selectAll();
        QTest::keyClicks(box, count);
        // The odds follow the redraw on a later turn of the event loop.
        settle();
        settle();
    }

    QString status() { return window->liveOdds().status().text(); }

    static int visibleOddsWindows() {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A closed window may live on hidden, so it counts only while visible.
            count += qobject_cast<OddsWindow*>(widget) != nullptr && widget->isVisible() ? 1 : 0;
        }
        return count;
    }

    static QBarSet& firstSet(BarChartView& view) {
        // value(0) is null for a chart with no series, which ends in the exception below instead
        // of a null being followed.
        auto* series = qobject_cast<QBarSeries*>(view.chart()->series().value(0));
        if (series == nullptr || series->barSets().isEmpty()) {
            throw std::logic_error("a chart without bars");
        }
        return *series->barSets().front();
    }
};

TEST_F(OddsWindowTest, TheStatusBarShowsTheOddsBelowAClientAreaOfTheDesignSize) {
    EXPECT_EQ(window->clientArea().size(), QSize(856, 640));
    ASSERT_TRUE(window->statusBar()->isVisible());
    // QRect::bottom() is top + height - 1: an area 640 high from y = 0 gives 639, and a bar right
    // below it starts at 640.
    EXPECT_GE(window->statusBar()->geometry().top(), window->clientArea().geometry().bottom());
    EXPECT_EQ(status(), QString::fromUtf8(liveOddsText(exactOdds(form()), form().locale)));
}

TEST_F(OddsWindowTest, TypingAUnitCountChangesTheStatusOnEveryTab) {
    typeUnit(kTabSideB, 0, "Spearmen", "200");
    typeUnit(kTabSideA, 0, "Knights", "100");
    const QString before = status();
    typeUnit(kTabSideA, 1, "Archers", "300");
    EXPECT_NE(status(), before);
    EXPECT_EQ(status(), QString::fromUtf8(liveOddsText(exactOdds(form()), form().locale)));
    form().TabStrip.select(kTabCombat);
    settle();
    EXPECT_TRUE(window->liveOdds().status().isVisible());
    EXPECT_EQ(status(), QString::fromUtf8(liveOddsText(exactOdds(form()), form().locale)));
}

TEST_F(OddsWindowTest, NoOddsAreComputedUnderTheProgressOfALongRun) {
    typeUnit(kTabSideB, 0, "Spearmen", "200");
    const QString before = status();
    QProgressDialog progress(window.get());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.show();
    settle();
    form().TabStrip.select(kTabSideA);
    form().txtUnitNum[0].setText("300");
    settle();
    // Gives a pending update time to run, so that an unchanged status means the odds were held
    // back and not merely late.
    QTest::qWait(50);
    EXPECT_EQ(status(), before);
    progress.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return status() != before; }, 2000));
    EXPECT_EQ(status(), QString::fromUtf8(liveOddsText(exactOdds(form()), form().locale)));
}

TEST_F(OddsWindowTest, CtrlDOpensOneOddsWindowThatFollowsTheArmiesAndEscapeCloses) {
    typeUnit(kTabSideB, 0, "Spearmen", "200");
    typeUnit(kTabSideA, 0, "Knights", "100");
    press(Qt::CTRL | Qt::Key_D);
    // The first press may have moved the focus to the odds window; the second has to come from the
    // main window to show that it opens no second one.
    window->activateWindow();
    press(Qt::CTRL | Qt::Key_D);
    ASSERT_EQ(visibleOddsWindows(), 1);
    auto& odds = static_cast<OddsWindow&>(*window->toolWindows().shown(toolWindow("mnuOdds")));
    EXPECT_EQ(odds.summary().text(), status());
    ASSERT_EQ(odds.losses().rowCount(), 2);
    EXPECT_EQ(odds.losses().item(0, 1)->text(), "Knights");
    EXPECT_EQ(odds.losses().item(1, 1)->text(), "Spearmen");
    EXPECT_TRUE(odds.whatIf(0).text().startsWith("Side A's total needs "));
    EXPECT_TRUE(odds.whatIf(1).text().startsWith("Side B's total needs "));
    for (BarChartView* chart : {&odds.casualtyChart(0), &odds.casualtyChart(1), &odds.marginChart()}) {
        EXPECT_GT(firstSet(*chart).count(), 1) << chart->chart()->title().toStdString();
    }

    const QString before = odds.summary().text();
    const QString lossesBefore = odds.losses().item(0, 3)->text();
    typeUnit(kTabSideA, 0, "Knights", "400");
    EXPECT_NE(odds.summary().text(), before);
    EXPECT_NE(odds.losses().item(0, 3)->text(), lossesBefore);
    EXPECT_EQ(odds.losses().item(0, 2)->text(), "400");

    QApplication::setActiveWindow(&odds);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&odds));
    QTest::keyClick(&odds, Qt::Key_Escape);
    settle();
    EXPECT_EQ(visibleOddsWindows(), 0);
}

TEST_F(OddsWindowTest, HoveringABarShowsItsFigure) {
    BarChartView& margins = window->toolWindows().show<OddsWindow>("mnuOdds").marginChart();
    QBarSet& set = firstSet(margins);
    // The signal is emitted by hand, so no bar has to be found by its pixels.
    emit set.hovered(true, 0);
    EXPECT_EQ(margins.toolTip(), "Margin 0: 5.0 %") << "ties are 20 of the 400 pairs";
    emit set.hovered(false, 0);
    EXPECT_TRUE(margins.toolTip().isEmpty());
}

}  // namespace
}  // namespace haldrim::test
