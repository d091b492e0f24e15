#include "ui/qt/BarChartView.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <memory>
#include <utility>

#include "ui/CampaignSummary.h"
#include "ui/qt/QtConversions.h"

namespace haldrim {

namespace {

constexpr int kChartMinimumWidth = 300;
constexpr int kChartMinimumHeight = 220;

}  // namespace

BarChartView::BarChartView(NumberLocale locale, QWidget* parent)
    : QChartView(parent), m_locale(std::move(locale)) {
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(kChartMinimumWidth, kChartMinimumHeight);
}

void BarChartView::showBars(const QString& title, const QString& categoryTitle,
                            const std::vector<BarSetData>& sets) {
    m_sets = sets;
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    auto* series = new QBarSeries(chart.get());
    double highest = 0.0;
    for (std::size_t i = 0; i < m_sets.size(); ++i) {
        auto* set = new QBarSet(m_sets[i].name, series);
        for (const ChartBar& bar : m_sets[i].bars) {
            *set << bar.percent;
            highest = std::max(highest, bar.percent);
        }
        connect(set, &QBarSet::hovered, this,
                [this, i](bool entered, int index) { hover(m_sets[i], entered, index); });
        series->append(set);
    }
    chart->addSeries(series);
    auto* categories = new QBarCategoryAxis(chart.get());
    if (!m_sets.empty()) {
        for (const ChartBar& bar : m_sets.front().bars) {
            categories->append(toQt(bar.label));
        }
    }
    categories->setTitleText(categoryTitle);
    categories->setTruncateLabels(false);
    chart->addAxis(categories, Qt::AlignBottom);
    series->attachAxis(categories);
    auto* percents = new QValueAxis(chart.get());
    percents->setRange(0.0, highest > 0.0 ? highest : 1.0);
    percents->applyNiceNumbers();
    percents->setLabelFormat(QStringLiteral("%.0f %%"));
    chart->addAxis(percents, Qt::AlignLeft);
    series->attachAxis(percents);
    chart->legend()->setVisible(m_sets.size() > 1);
    QChart* old = this->chart();
    setChart(chart.release());
    delete old;
}

QString BarChartView::barTip(const BarSetData& set, const ChartBar& bar) const {
    return set.name + QStringLiteral(" ") + toQt(bar.label) + QStringLiteral(": ") +
           toQt(percentText(bar.percent, m_locale));
}

void BarChartView::hover(const BarSetData& set, bool entered, int index) {
    if (!entered || index < 0 || static_cast<std::size_t>(index) >= set.bars.size()) {
        // Both the stored tip and the one on screen must go, or the last bar's figure would linger
        // over empty space.
        setToolTip({});
        QToolTip::hideText();
        return;
    }
    const QString tip = barTip(set, set.bars[static_cast<std::size_t>(index)]);
    setToolTip(tip);
    QToolTip::showText(QCursor::pos(), tip, this);
}

}  // namespace haldrim
