#pragma once

#include <QChartView>
#include <QString>
#include <QStringList>
#include <vector>

#include "session/ChartData.h"
#include "session/OddsPresentation.h"

#include "core/NumberText.h"
#include "ui/ChartAxisLabels.h"

class QCategoryAxis;
class QValueAxis;

namespace haldrim {

// One named row of bars; every set of a chart has the same categories.
struct BarSetData {
    QString name;
    std::vector<ChartBar> bars;
};

// A bar chart of percentages in the colours of the palette. Hovering a bar
// shows its figure as the view's tool tip; each showBars() replaces the whole
// chart. Both axes label only as many ticks as fit their length. A screen
// reader finds the chart's table as the view's accessible description.
class BarChartView : public QChartView {
    Q_OBJECT

public:
    BarChartView(NumberLocale locale, QWidget* parent = nullptr);

    void showBars(const QString& title, const QString& categoryTitle, const std::vector<BarSetData>& sets);

    // What the chart shows, as showBars() was given it.
    ChartData shownChart() const;

    // What the tool tip says of a bar of a set.
    QString barTip(const BarSetData& set, const ChartBar& bar) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void hover(const BarSetData& set, bool entered, int index);
    void showPalette();
    void fitLabels();
    void fitLabelsOnce();

    NumberLocale m_locale;
    QString m_title;
    QString m_categoryTitle;
    std::vector<BarSetData> m_sets;
    QStringList m_labels;
    double m_highest = 0.0;
    QCategoryAxis* m_categories = nullptr;
    QValueAxis* m_percents = nullptr;
    std::size_t m_labelStep = 0;
    ValueTicks m_ticks{0.0, 0.0};
    bool m_fitting = false;
    bool m_refitWanted = false;
};

}  // namespace haldrim
