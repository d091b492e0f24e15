/*
 * Checks the tables in the odds window that list, for each side, the changes that would help it.
 * The fixture fields two armies, names the second and opens the odds window. The expected rows
 * come from running the advice on the same program again, so the tests compare the table with the
 * session's own result and hold no fixed figures.
 */
#include <QApplication>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "StartedWindow.h"
#include "gui/AdviceTables.h"
#include "gui/OddsWindow.h"
#include "gui/QtConversions.h"
#include "gui/ToolWindowOwner.h"
#include "session/Advice.h"
#include "session/AdviceRows.h"

namespace haldrim::test {
namespace {

// The window on the shipped catalogue, two armies fielded.
class AdviceTablesTest : public StartedWindow {
protected:
    // The data folder is found from this source file: three parent steps lead from the file
    // through tests/gui and tests to the project's root. The source tree therefore has to be in
    // place when the test runs.
    AdviceTablesTest()
        : StartedWindow(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string()) {
    }

    // The base SetUp comes first, since the form and the window are used right after it. Side B's
    // tab is still selected when a test begins.
    void SetUp() override {
        StartedWindow::SetUp();
        fieldTwoArmies();
        form().TabStrip.select(kTabSideB);
        form().txtArmyName.setText("Hill Clans");
        settle();
        odds = &window->toolWindows().show<OddsWindow>("mnuOdds");
        settle();
    }

    AdviceTables& tables() { return odds->advice(); }

    // Refers to the window that show returned; the fixture does not delete it.
    OddsWindow* odds = nullptr;

    // Needs an item in each cell, because QTableWidget::item returns null for a cell that was
    // never filled.
    static std::vector<QString> rowOf(const QTableWidget& table, int row) {
        std::vector<QString> cells;
        for (int column = 0; column < table.columnCount(); ++column) {
            cells.push_back(table.item(row, column)->text());
        }
        return cells;
    }

    // The order of these fields is the order of the table's columns.
    static std::vector<QString> cellsOf(const AdviceRow& row) {
        return {toQt(row.place), toQt(row.change),      toQt(row.wins),
                toQt(row.gain),  toQt(row.casualtiesA), toQt(row.casualtiesB)};
    }

    // Every row of the side's table, as the advice on the program gives it.
    void expectTheAdviceOfTheProgram(int side) {
        const std::vector<AdviceRow> rows = adviceRows(advise(*program), side, form().locale);
        const QTableWidget& table = tables().table(side);
        // The row count is asserted before any cell is read, so a short table ends this helper
        // here and rowOf is not asked for a missing row.
        ASSERT_EQ(table.rowCount(), static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rowOf(table, static_cast<int>(i)), cellsOf(rows[i])) << side << ", row " << i;
        }
    }
};

TEST_F(AdviceTablesTest, EachSideHasItsTabWithEveryChangeTheAdviceGives) {
    EXPECT_EQ(tables().tabText(0), "What would help Side A");
    EXPECT_EQ(tables().tabText(1), "What would help Side B (Hill Clans)");
    EXPECT_EQ(tables().table(1).accessibleName(), tables().tabText(1));
    EXPECT_EQ(tables().table(0).horizontalHeaderItem(3)->text(), "Gain");
    expectTheAdviceOfTheProgram(0);
    expectTheAdviceOfTheProgram(1);
}

// Choosing this option changes the advice but not the summary, so a table that refreshed only when
// the odds changed would go on offering a change already made.
TEST_F(AdviceTablesTest, FollowsAClickThatLeavesTheOddsAsTheyWere) {
    form().TabStrip.select(kTabSideA);
    settle();
    const QString summary = odds->summary().text();
    const auto offersTrained = [this] {
        return !tables().table(0).findItems(QStringLiteral("Trained: +0"), Qt::MatchExactly).isEmpty();
    };
    ASSERT_TRUE(offersTrained());

    auto* trained = qobject_cast<QRadioButton*>(widgetOf(*form().opt[1]));
    ASSERT_NE(trained, nullptr);
    // The click lands 6 pixels from the left edge, on the radio button's indicator, because the
    // middle of a wide button can lie outside the area that reacts.
    QTest::mouseClick(trained, Qt::LeftButton, {}, QPoint(6, trained->height() / 2));
    settle();
    settle();
    EXPECT_EQ(odds->summary().text(), summary);
    EXPECT_FALSE(offersTrained());
    expectTheAdviceOfTheProgram(0);
}

}  // namespace
}  // namespace haldrim::test
