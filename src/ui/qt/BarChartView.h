#pragma once

#include <QChartView>
#include <QString>
#include <vector>

#include "core/NumberText.h"
#include "ui/OddsPresentation.h"

namespace haldrim {

// One named row of bars; every set of a chart has the same categories.
struct BarSetData {
    QString name;
    std::vector<ChartBar> bars;
};

// A bar chart of percentages. Hovering a bar shows its figure as the view's
// tool tip; each showBars() replaces the whole chart.
class BarChartView : public QChartView {
    Q_OBJECT

public:
    BarChartView(NumberLocale locale, QWidget* parent = nullptr);

    void showBars(const QString& title, const QString& categoryTitle, const std::vector<BarSetData>& sets);

    // What the tool tip says of a bar of a set.
    QString barTip(const BarSetData& set, const ChartBar& bar) const;

private:
    void hover(const BarSetData& set, bool entered, int index);

    NumberLocale m_locale;
    std::vector<BarSetData> m_sets;
};

}  // namespace haldrim
