/*
 * Draws sets of percent bars with Qt Charts and chooses axis labels that fit the room. showBars
 * copies its input, builds a new chart with its axes, swaps it for the old one, then colours and
 * labels it. Later changes of the plot area run fitLabels, which compares the labels that would
 * fit with the step and ticks already shown. The copied sets also serve the hover tips and the
 * accessible description.
 */
#include "gui/BarChartView.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QCursor>
#include <QEvent>
#include <QFontMetricsF>
#include <QLegend>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <memory>
#include <utility>

#include "gui/QtConversions.h"
#include "session/CampaignSummary.h"
#include "session/ReportPlainText.h"
#include "session/ReportTables.h"

#include "ui/ChartAxisLabels.h"

namespace haldrim {

namespace {

constexpr int kChartMinimumWidth = 300;
constexpr int kChartMinimumHeight = 190;
// Labels of the percent axis stand this many lines apart, at the least.
constexpr double kPercentLabelLines = 2.5;
// Percent labels are whole numbers.
constexpr double kFinestPercentStep = 1.0;
// A layout settles within a few rounds of labels.
constexpr int kMostFitPasses = 4;
constexpr double kRoomToRefine = 0.9;
// Grid and axis lines: how much of the text colour goes into the background.
constexpr double kGridShare = 0.2;
constexpr double kAxisLineShare = 0.5;

// Each channel is blended by itself: black ink on white paper with a share of 0.2 gives 0.2 * 0 +
// 0.8 * 255 = 204, a light grey.
QColor mixed(const QColor& ink, const QColor& paper, double inkShare) {
    const auto channel = [inkShare](int a, int b) {
        return static_cast<int>(std::lround(inkShare * a + (1.0 - inkShare) * b));
    };
    return {channel(ink.red(), paper.red()), channel(ink.green(), paper.green()),
            channel(ink.blue(), paper.blue())};
}

}  // namespace

// QChartView brings an empty chart of its own, so showPalette has one to colour before the first
// showBars.
BarChartView::BarChartView(NumberLocale locale, QWidget* parent)
    : QChartView(parent), m_locale(std::move(locale)) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
    showPalette();
}

void BarChartView::showBars(const QString& title, const QString& categoryTitle,
                            const std::vector<BarSetData>& sets) {
    m_title = title;
    m_categoryTitle = categoryTitle;
    m_sets = sets;
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    // The series, its sets and the axes are made as children of the chart, so they go when the
    // chart is deleted.
    auto* series = new QBarSeries(chart.get());
    double highest = 0.0;
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        auto* set = new QBarSet(m_sets[i].name, series);
        for (const ChartBar& bar : m_sets[i].bars) {
            *set << bar.percent;
            highest = std::max(highest, bar.percent);
        }
        // The handler keeps an index and reads m_sets when the mouse arrives, so m_sets has to
        // match the chart shown.
        connect(set, &QBarSet::hovered, this,
                [this, i](bool entered, int index) { hover(m_sets[i], entered, index); });
        series->append(set);
    }
    // The series and each axis must be in the chart before attachAxis can join them.
    chart->addSeries(series);
    m_labels.clear();
    // Labels come from the first set alone, so the sets need the same categories in the same
    // order.
    if (!m_sets.empty()) {
        for (const ChartBar& bar : m_sets.front().bars) {
            m_labels.append(toQt(bar.label));
        }
    }
    // Bars stand at 0, 1, 2, ...; only the ticks that fit get their label.
    m_categories = new QCategoryAxis(chart.get());
    m_categories->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_categories->setStartValue(-0.5);
    // Three labels give -0.5 to 2.5, half a place of room beside the outer bars.
    m_categories->setRange(-0.5, static_cast<double>(m_labels.size()) - 0.5);
    m_categories->setGridLineVisible(false);
    m_categories->setTruncateLabels(false);
    m_categories->setTitleText(categoryTitle);
    chart->addAxis(m_categories, Qt::AlignBottom);
    series->attachAxis(m_categories);
    m_highest = highest;
    m_percents = new QValueAxis(chart.get());
    m_percents->setTickType(QValueAxis::TicksDynamic);
    m_percents->setTickAnchor(0.0);
    m_percents->setLabelFormat(QStringLiteral("%.0f %%"));
    chart->addAxis(m_percents, Qt::AlignLeft);
    series->attachAxis(m_percents);
    // The new axes have no labels yet. Zeros keep fitLabelsOnce from taking the old chart's step
    // and ticks for current ones and leaving the axes bare.
    m_labelStep = 0;
    m_ticks = {0.0, 0.0};
    chart->legend()->setVisible(m_sets.size() > 1);
    connect(chart.get(), &QChart::plotAreaChanged, this, &BarChartView::fitLabels);
    // setChart hands the previous chart back to its caller, so it is fetched first and deleted
    // once the view has let go of it.
    QChart* old = this->chart();
    setChart(chart.release());
    delete old;
    showPalette();
    // Called directly too, so that the first labels do not depend on the plot area changing.
    fitLabels();
    setAccessibleDescription(toQt(plainTableText(chartTable(shownChart(), m_locale))));
}

ChartData BarChartView::shownChart() const {
    ChartData shown{m_title.toStdString(), m_categoryTitle.toStdString(), {}};
    for (const BarSetData& set : m_sets) {
        shown.series.push_back({set.name.toStdString(), set.bars});
    }
    return shown;
}

void BarChartView::changeEvent(QEvent* event) {
    QChartView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        showPalette();
    }
}

// Qt Charts' themes bring fixed colours; the palette's keep a chart
// readable beside the window's other views in light and dark alike.
void BarChartView::showPalette() {
    QChart& shown = *chart();
    const QColor paper = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    shown.setBackgroundBrush(paper);
    shown.setBackgroundPen(QPen(mixed(ink, paper, kGridShare)));
    shown.setTitleBrush(ink);
    shown.legend()->setLabelColor(ink);
    for (QAbstractAxis* axis : shown.axes()) {
        axis->setLabelsBrush(ink);
        axis->setTitleBrush(ink);
        axis->setGridLineColor(mixed(ink, paper, kGridShare));
        axis->setLinePenColor(mixed(ink, paper, kAxisLineShare));
    }
}

// Labels and the plot's size depend on each other: a change of labels lays
// the chart out again, which may ask for other labels once more.
void BarChartView::fitLabels() {
    // New labels can change the plot area and call this again from inside a pass. The inner call
    // only leaves a note, and the outer loop does another round instead of recursing.
    if (m_fitting) {
        m_refitWanted = true;
        return;
    }
    m_fitting = true;
    // If the last round still asks for another, its labels stay until the next change of the plot
    // area.
    for (int pass = 0; pass < kMostFitPasses; ++pass) {
        m_refitWanted = false;
        fitLabelsOnce();
        if (!m_refitWanted) {
            break;
        }
    }
    m_fitting = false;
}

// Finer labels only where they would fit in a little less room, so that a
// size at the edge does not switch back and forth.
void BarChartView::fitLabelsOnce() {
    const QRectF plot = chart()->plotArea();
    // There is nothing to fit before showBars has made the axes or while the plot has no area.
    if (m_percents == nullptr || plot.isEmpty()) {
        return;
    }
    const QFontMetricsF percentFont(m_percents->labelsFont());
    const double spacing = kPercentLabelLines * percentFont.height();
    ValueTicks ticks = valueTicks(m_highest, plot.height(), spacing, kFinestPercentStep);
    // Say an interval of 20 is shown and the full height now allows 10. The ticks for 0.9 of the
    // height are tried and taken if their interval is still below 20; otherwise the shown ones
    // stay. A coarser interval is taken at once.
    if (m_ticks.interval > 0.0 && ticks.interval < m_ticks.interval) {
        const ValueTicks roomy =
            valueTicks(m_highest, kRoomToRefine * plot.height(), spacing, kFinestPercentStep);
        ticks = roomy.interval < m_ticks.interval ? roomy : m_ticks;
    }
    // The axis is touched only on a real change; setting it each time could ask for round after
    // round.
    if (ticks.interval != m_ticks.interval || ticks.top != m_ticks.top) {
        m_ticks = ticks;
        m_percents->setRange(0.0, ticks.top);
        m_percents->setTickInterval(ticks.interval);
    }
    if (m_labels.isEmpty()) {
        return;
    }
    const QFontMetricsF categoryFont(m_categories->labelsFont());
    std::vector<double> widths;
    for (const QString& label : m_labels) {
        widths.push_back(categoryFont.horizontalAdvance(label));
    }
    // The room for one category: 400 pixels for 20 labels is 20 each.
    const double barSpacing = plot.width() / static_cast<double>(m_labels.size());
    const double gap = categoryFont.horizontalAdvance(QLatin1Char('M'));
    std::size_t step = categoryLabelStep(widths, barSpacing, gap);
    // With every 4th label shown and room for every 2nd, the tighter room may ask for 3, which is
    // taken; if it asks for 5, the step stays at 4.
    if (step < m_labelStep) {
        step = std::min(m_labelStep, categoryLabelStep(widths, kRoomToRefine * barSpacing, gap));
    }
    if (step == m_labelStep) {
        return;
    }
    m_labelStep = step;
    // The loop runs over a copy of the labels, so removing them from the axis does not disturb it.
    for (const QString& label : m_categories->categoriesLabels()) {
        m_categories->remove(label);
    }
    // Seven labels at a step of 3 are set at 0, 3 and 6, the places of their own bars.
    for (qsizetype i = 0; i < m_labels.size(); i += static_cast<qsizetype>(step)) {
        m_categories->append(m_labels[i], static_cast<double>(i));
    }
}

QString BarChartView::barTip(const BarSetData& set, const ChartBar& bar) const {
    return set.name + QStringLiteral(" ") + toQt(bar.label) + QStringLiteral(": ") +
           toQt(percentText(bar.percent, m_locale));
}

void BarChartView::hover(const BarSetData& set, bool entered, int index) {
    // Leaving a bar clears the tip, and so does an index outside the set; a negative one is caught
    // before the cast would make it huge.
    if (!entered || index < 0 || static_cast<std::size_t>(index) >= set.bars.size()) {
        setToolTip({});
        QToolTip::hideText();
        return;
    }
    const QString tip = barTip(set, set.bars[static_cast<std::size_t>(index)]);
    setToolTip(tip);
    QToolTip::showText(QCursor::pos(), tip, this);
}

}  // namespace haldrim
