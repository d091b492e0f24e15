#pragma once

#include <QWidget>
#include <array>

#include "session/OddsReportText.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"

class QLabel;
class QTabWidget;
class QTableWidget;

namespace haldrim {

class AdviceTables;
class BarChartView;
class Dialogs;
class LiveOdds;
class LossSpreadPanel;
class Program;

// The odds of the next battle at length: charts of both sides' casualties
// and of the margin, each unit's expected losses and what either side's
// total would need to win more often. Shows what it is given; the main
// window hands it the live odds whenever they change.
class OddsWindow : public QWidget {
    Q_OBJECT

public:
    // The advice is worked out on copies of program; the report's saves ask
    // through dialogs.
    OddsWindow(const Program& program, const NumberLocale& locale, Dialogs& dialogs, QWidget* parent);

    void showOdds(const LiveOdds& live, const Armies& armies);
    // The "What would help" tables, brought up to the program as it stands.
    void showAdvice();

    QLabel& summary() { return *m_summary; }
    QTableWidget& losses() { return *m_losses; }
    // Side A's (0) or Side B's (1) casualty percentage.
    BarChartView& casualtyChart(int side) { return *m_casualties[static_cast<std::size_t>(side)]; }
    BarChartView& marginChart() { return *m_margin; }
    QLabel& whatIf(int side) { return *m_whatIf[side]; }
    LossSpreadPanel& spread() { return *m_spread; }
    AdviceTables& advice() { return *m_advice; }
    // Brings the advice forward in place of the spread.
    void showAdviceTab();

private:
    NumberLocale m_locale;
    QLabel* m_summary;
    std::array<BarChartView*, 2> m_casualties;
    BarChartView* m_margin;
    QTableWidget* m_losses;
    std::array<QLabel*, 2> m_whatIf{};
    LossSpreadPanel* m_spread;
    AdviceTables* m_advice;
    QTabWidget* m_more;
    ShownOdds m_shown;
};

}  // namespace haldrim
