/*
 * Checks that the labels along chart axes are drawn whole and clear of each other, at a small and
 * a large window size. axesOf sorts the text items of a chart's scene by where they lie around the
 * plot, and expectApartAndWhole matches each text against a pattern and compares each pair of
 * rectangles. Every test opens a window and resizes it before measuring, because labels are fitted
 * to the new size while the event loop runs.
 */
#include <QAbstractAxis>
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

#include "StartedWindow.h"
#include "gui/BarChartView.h"
#include "gui/CampaignWindow.h"
#include "gui/LossSpreadPanel.h"
#include "gui/OddsWindow.h"
#include "gui/ToolWindowOwner.h"

namespace haldrim::test {
namespace {

// The text of a label as it is drawn, without the item's margin.
QRectF inkOf(const QGraphicsTextItem& item) {
    // An item's rectangle includes a blank margin on each side. With a margin of 4, two texts
    // drawn 6 apart would have rectangles that overlap by 2 though nothing touches on screen.
    const qreal margin = item.document()->documentMargin();
    return item.sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
}

struct Axis {
    const char* name;
    std::vector<const QGraphicsTextItem*> labels;
};

// The labels shown below and left of the plot, less the axes' titles.
std::vector<Axis> axesOf(QChart& chart) {
    // The plot area is in the chart's coordinates and the labels are measured in the scene's, so
    // it is mapped before any comparison.
    const QRectF plot = chart.mapRectToScene(chart.plotArea());
    QStringList titles;
    for (QAbstractAxis* axis : chart.axes()) {
        titles.append(axis->titleText());
    }
    Axis bottom{"bottom", {}};
    Axis left{"left", {}};
    // An axis does not hand out its label items, so they are picked from the whole scene. Axis
    // titles are known by their text, which means a label that reads the same as a title would be
    // skipped too.
    for (QGraphicsItem* item : chart.scene()->items()) {
        const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item);
        if (text == nullptr || !text->isVisible() || titles.contains(text->toPlainText())) {
            continue;
        }
        const QRectF ink = inkOf(*text);
        // Tested first, so a text below the plot that also lies left of it counts as bottom. One
        // that is neither fully below nor fully left, such as a chart title above the plot, joins
        // no list.
        if (ink.top() >= plot.bottom()) {
            bottom.labels.push_back(text);
        } else if (ink.right() <= plot.left()) {
            left.labels.push_back(text);
        }
    }
    return {bottom, left};
}

struct SizeCase {
    const char* name;
    QSize size;
};

// gtest finds this by argument-dependent lookup and prints the name in failures in place of the
// raw bytes.
void PrintTo(const SizeCase& sizeCase, std::ostream* out) {
    *out << sizeCase.name;
}

// The smallest is held up by the windows' least sizes.
const SizeCase kSizeCases[] = {{"Smallest", {100, 100}}, {"Large", {2400, 1400}}};

class ChartLabelsTest : public StartedWindow, public ::testing::WithParamInterface<SizeCase> {
protected:
    void SetUp() override {
        StartedWindow::SetUp();
        fieldTwoArmies();
        settle();
    }

    // Lets the charts fit their labels to the new size.
    static void resizeAndSettle(QWidget& shown, QSize size) {
        shown.resize(size);
        // One round may post further layout work, so several are run before anything is measured.
        for (int round = 0; round < 5; ++round) {
            settle();
        }
    }

    // lead: a pattern each label below the plot starts with.
    static void expectApartAndWhole(BarChartView& view, const char* lead = "") {
        QChart& chart = *view.chart();
        // A value or a range, maybe in percent: nothing cut off.
        const QString value = QString::fromUtf8("\\d+(\\.\\d+)?(–\\d+(\\.\\d+)?)?( %)?$");
        for (const Axis& axis : axesOf(chart)) {
            // "12", "2.5" and "10–19 %" match, while "10–" or a text ending in dots fails at the
            // closing anchor. The lead is asked of the bottom axis only; labels on the left are
            // plain values.
            const QRegularExpression whole(
                QString::fromUtf8("^") +
                QString::fromUtf8(std::string_view(axis.name) == "bottom" ? lead : "") + value);
            const std::string where = chart.title().toStdString() + ", " + axis.name;
            // Without this an axis with no labels found would pass, as both loops below would have
            // nothing to check.
            EXPECT_GE(axis.labels.size(), 2U) << where;
            for (std::size_t i = 0; i < axis.labels.size(); ++i) {
                const QString text = axis.labels[i]->toPlainText();
                EXPECT_TRUE(whole.match(text).hasMatch())
                    << where << ": \"" << text.toStdString() << "\" is cut";
                // Starting at i + 1 compares each pair once and no label with itself.
                for (std::size_t j = i + 1; j < axis.labels.size(); ++j) {
                    EXPECT_FALSE(inkOf(*axis.labels[i]).intersects(inkOf(*axis.labels[j])))
                        << where << ": \"" << text.toStdString() << "\" and \""
                        << axis.labels[j]->toPlainText().toStdString() << "\"";
                }
            }
        }
    }
};

TEST_P(ChartLabelsTest, NoTwoLabelsOfAnOddsChartAxisOverlap) {
    OddsWindow& odds = window->toolWindows().show<OddsWindow>("mnuOdds");
    resizeAndSettle(odds, GetParam().size);
    for (BarChartView* view : {&odds.casualtyChart(0), &odds.casualtyChart(1), &odds.marginChart()}) {
        expectApartAndWhole(*view);
    }
}

TEST_P(ChartLabelsTest, NoTwoLabelsOfACumulativeCasualtyChartOverlap) {
    OddsWindow& odds = window->toolWindows().show<OddsWindow>("mnuOdds");
    for (const ChartCount count : {ChartCount::AtLeast, ChartCount::AtMost}) {
        // Clicked as a user would, to switch the casualty charts to cumulative counts. The pattern
        // accepts either sign in both modes, so it does not tie a sign to its button.
        odds.spread().chartCount(count).click();
        resizeAndSettle(odds, GetParam().size);
        for (BarChartView* view : {&odds.casualtyChart(0), &odds.casualtyChart(1)}) {
            expectApartAndWhole(*view, "(≥|≤) ");
        }
    }
}

TEST_P(ChartLabelsTest, NoTwoLabelsOfACampaignChartAxisOverlap) {
    CampaignWindow& campaign = window->toolWindows().show<CampaignWindow>("mnuCampaignForecast");
    campaign.campaigns().setValue(200);
    // Well above the default of 20 battles, which leaves room for more bars and so for a more
    // crowded axis.
    campaign.maxBattles().setValue(60);
    campaign.run();
    resizeAndSettle(campaign, GetParam().size);
    for (BarChartView* view : {&campaign.battlesChart(), &campaign.standingChart()}) {
        expectApartAndWhole(*view);
    }
}

// Becomes the last part of the test's name, as in
// Sizes/ChartLabelsTest.NoTwoLabelsOfAnOddsChartAxisOverlap/Large. gtest wants such names unique
// and made of letters, digits or underscores.
std::string sizeName(const ::testing::TestParamInfo<SizeCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChartLabelsTest, ::testing::ValuesIn(kSizeCases), sizeName);

}  // namespace
}  // namespace haldrim::test
