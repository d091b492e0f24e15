#pragma once

#include <QWidget>
#include <array>

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

class QLabel;
class QTableWidget;

namespace haldrim {

class BarChartView;
class LiveOdds;

// The odds of the next battle at length: charts of both sides' casualties
// and of the margin, each unit's expected losses and what either side's
// total would need to win more often. Shows what it is given; the main
// window hands it the live odds whenever they change.
class OddsWindow : public QWidget {
    Q_OBJECT

public:
    OddsWindow(const NumberLocale& locale, QWidget* parent);

    void showOdds(const LiveOdds& live, const Armies& armies);

    QLabel& summary() { return *m_summary; }
    QTableWidget& losses() { return *m_losses; }
    BarChartView& loserChart() { return *m_loser; }
    BarChartView& victorChart() { return *m_victor; }
    BarChartView& marginChart() { return *m_margin; }
    QLabel& whatIf(int side) { return *m_whatIf[side]; }

private:
    NumberLocale m_locale;
    QLabel* m_summary;
    BarChartView* m_loser;
    BarChartView* m_victor;
    BarChartView* m_margin;
    QTableWidget* m_losses;
    std::array<QLabel*, 2> m_whatIf{};
};

}  // namespace haldrim
