/*
 * Compares the odds window's loss spread panel with figures worked out directly from the form by
 * the session functions. The fixture fields two armies and opens the odds window; each test then
 * clicks, types or changes an army and expects the charts, threshold lines and table to match a
 * fresh calculation. The expected values are computed from the form at the time of the check, so
 * changes have to reach the window before anything is compared.
 */
#include <QAbstractButton>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

#include "StartedWindow.h"
#include "gui/BarChartView.h"
#include "gui/LossSpreadPanel.h"
#include "gui/OddsWindow.h"
#include "gui/ToolWindowOwner.h"
#include "session/LossSpreadPresentation.h"
#include "session/SoldierWhatIfLine.h"

#include "battle/ExactOdds.h"

namespace haldrim::test {
namespace {

class LossSpreadPanelTest : public StartedWindow {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        // The armies are in place before the window opens, so its first figures already belong to
        // them.
        fieldTwoArmies();
        settle();
        odds = &window->toolWindows().show<OddsWindow>("mnuOdds");
        settle();
    }

    LossSpreadPanel& panel() { return odds->spread(); }

    static QBarSet& barsOf(BarChartView& view) {
        // value(0) gives null for a chart without series, and the cast passes null on. Both that
        // and an empty series end in the exception, which fails the test with a message.
        auto* series = qobject_cast<QBarSeries*>(view.chart()->series().value(0));
        if (series == nullptr || series->barSets().isEmpty()) {
            throw std::logic_error("a chart without bars");
        }
        return *series->barSets().front();
    }

    // The bars the chart shows against those worked out without Qt.
    void expectChart(int side, ChartCount count) {
        const std::vector<ChartBar> bars = casualtyChartBars(exactOdds(form()), side, count, form().locale);
        QBarSet& shown = barsOf(odds->casualtyChart(side));
        // The counts must agree before bars are compared by index.
        ASSERT_EQ(shown.count(), static_cast<int>(bars.size()));
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_DOUBLE_EQ(shown.at(static_cast<int>(i)), bars[i].percent) << side << " bar " << i;
        }
    }

    std::string tailOf(int side, ThresholdUnit unit, const char* typed) {
        return thresholdLine(exactOdds(form()), battleSetupOf(form()), side, unit, typed, form().locale).tail;
    }

    // Points at the window that the main window's tool windows hand out; the fixture does not
    // delete it.
    OddsWindow* odds = nullptr;
};

TEST_F(LossSpreadPanelTest, TheCasualtyChartsCountExactlyAtLeastOrAtMost) {
    EXPECT_TRUE(panel().chartCount(ChartCount::Exactly).isChecked());
    expectChart(0, ChartCount::Exactly);
    // Exactly comes round again at the end, which shows that the choice can be switched back.
    // After each click both charts are checked, since one choice governs both sides.
    for (const ChartCount count : {ChartCount::AtLeast, ChartCount::AtMost, ChartCount::Exactly}) {
        QTest::mouseClick(&panel().chartCount(count), Qt::LeftButton);
        settle();
        EXPECT_TRUE(panel().chartCount(count).isChecked());
        expectChart(0, count);
        expectChart(1, count);
    }
}

// A new army keeps the charts counting as chosen.
TEST_F(LossSpreadPanelTest, TheChoiceOfCountHoldsAsTheArmiesChange) {
    panel().chartCount(ChartCount::AtMost).click();
    form().TabStrip.select(kTabSideA);
    form().txtUnitNum[0].setText("900");
    form().TabStrip.select(kTabCombat);
    settle();
    // Runs the event loop for another 50 ms, so that an update put off by a timer can reach the
    // charts before they are read.
    QTest::qWait(50);
    expectChart(0, ChartCount::AtMost);
    // Counting "at most", the last bar takes in every outcome and so must be 100. Counting
    // "exactly", it would hold only its own share.
    EXPECT_EQ(barsOf(odds->casualtyChart(1)).at(barsOf(odds->casualtyChart(1)).count() - 1), 100.0);
}

TEST_F(LossSpreadPanelTest, EachLineAnswersTheNumberTyped) {
    for (const int side : {0, 1}) {
        for (const ThresholdUnit unit : {ThresholdUnit::Percent, ThresholdUnit::Soldiers}) {
            QLineEdit& box = panel().threshold(side, unit);
            const char* first = unit == ThresholdUnit::Percent ? "33" : "100";
            EXPECT_EQ(box.text(), first);
            EXPECT_EQ(panel().thresholdResult(side, unit).text().toStdString(), tailOf(side, unit, first));
            // A plain number, a word, a number too large for a double (1e999) and zero. Each must
            // give the same answer as the function without Qt, whether that is a figure or a hint.
            for (const char* typed : {"5", "abc", "1e999", "0"}) {
                // With the old text selected, the typed keys replace it instead of adding to it.
                box.selectAll();
                QTest::keyClicks(&box, typed);
                settle();
                EXPECT_EQ(panel().thresholdResult(side, unit).text().toStdString(), tailOf(side, unit, typed))
                    << typed;
            }
        }
    }
    // The box still holds the "0" typed last, which counts as a proper number, so the line gives
    // an answer.
    EXPECT_TRUE(panel().thresholdResult(1, ThresholdUnit::Soldiers).text().startsWith("soldiers: "));
    panel().threshold(0, ThresholdUnit::Percent).setText("abc");
    EXPECT_EQ(
        panel().thresholdResult(0, ThresholdUnit::Percent).text(),
        "% of its soldiers: type a percentage from 0 to 1000 with at most two decimals, such as 33 or 12.5");
}

// What the boxes ask keeps being answered for the armies as they change.
TEST_F(LossSpreadPanelTest, TheLinesFollowTheArmies) {
    const QString before = panel().thresholdResult(1, ThresholdUnit::Soldiers).text();
    form().TabStrip.select(kTabSideB);
    form().txtUnitNum[0].setText("1200");
    form().TabStrip.select(kTabCombat);
    settle();
    QTest::qWait(50);
    // The box itself was not touched. Its starting 100 is now answered for 1200 soldiers, so the
    // text has to differ from before and match a new calculation.
    EXPECT_NE(panel().thresholdResult(1, ThresholdUnit::Soldiers).text(), before);
    EXPECT_EQ(panel().thresholdResult(1, ThresholdUnit::Soldiers).text().toStdString(),
              tailOf(1, ThresholdUnit::Soldiers, "100"));
    for (const int side : {0, 1}) {
        EXPECT_EQ(panel().soldierWhatIf(side).text().toStdString(),
                  soldierWhatIfLine(battleSetupOf(form()), side));
    }
}

TEST_F(LossSpreadPanelTest, TheTableHoldsEachSpreadRow) {
    const std::vector<SpreadRow> rows = spreadRows(exactOdds(form()), form().armies, form().locale);
    QTableWidget& table = panel().spreadTable();
    ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()));
    // Each side has four rows: one for casualties, one for all units together and one for each of
    // its two units. Side A therefore has rows 0 to 3, its first unit in row 2, and Side B ends at
    // row 7.
    ASSERT_EQ(table.rowCount(), 8) << "casualties, all units and two units each";
    EXPECT_EQ(table.item(0, 0)->text(), "Side A");
    EXPECT_EQ(table.item(0, 1)->text(), "Casualties");
    EXPECT_EQ(table.item(2, 1)->text(), "Knights");
    EXPECT_EQ(table.item(7, 0)->text(), "Side B");
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int f = 0; f < 4; ++f) {
            // Columns 0 and 1 name the side and the row's subject, so figure f stands in column 2
            // + f. The median in column 3 is figure 1.
            EXPECT_EQ(table.item(r, 2 + f)->text().toStdString(),
                      rows[static_cast<std::size_t>(r)].figures[f]);
        }
    }
    EXPECT_EQ(table.horizontalHeaderItem(3)->text(), "Median");
}

}  // namespace
}  // namespace haldrim::test
