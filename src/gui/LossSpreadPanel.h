#pragma once

#include <QWidget>
#include <array>

#include "session/LossSpreadPresentation.h"

#include "battle/ExactOdds.h"
#include "core/ArmyRecord.h"
#include "core/NumberText.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace haldrim {

class BarChartView;
class LiveOdds;

// The spread of the next battle's losses, under the Odds window's what-if
// lines: the choice of what both casualty charts count, which it draws, the
// chance of losing more than a typed percentage or number of soldiers, the
// what-if lines in soldiers, and a table of each loss's percentiles.
class LossSpreadPanel : public QWidget {
    Q_OBJECT

public:
    LossSpreadPanel(const NumberLocale& locale, std::array<BarChartView*, 2> casualtyCharts, QWidget* parent);

    void showSpread(const LiveOdds& live, const Armies& armies);

    QAbstractButton& chartCount(ChartCount count) { return *m_counts[static_cast<std::size_t>(count)]; }
    QLineEdit& threshold(int side, ThresholdUnit unit) { return *m_thresholds[lineOf(side, unit)]; }
    QLabel& thresholdResult(int side, ThresholdUnit unit) { return *m_results[lineOf(side, unit)]; }
    QLabel& soldierWhatIf(int side) { return *m_soldierWhatIf[static_cast<std::size_t>(side)]; }
    QTableWidget& spreadTable() { return *m_table; }

private:
    static std::size_t lineOf(int side, ThresholdUnit unit) {
        return static_cast<std::size_t>(side) * 2 + (unit == ThresholdUnit::Soldiers ? 1 : 0);
    }
    void showCharts();
    void showThreshold(std::size_t line);

    NumberLocale m_locale;
    std::array<BarChartView*, 2> m_charts;
    ChartCount m_count = ChartCount::Exactly;
    std::array<QAbstractButton*, 3> m_counts{};
    std::array<QLineEdit*, 4> m_thresholds{};
    std::array<QLabel*, 4> m_results{};
    std::array<QLabel*, 2> m_soldierWhatIf{};
    QTableWidget* m_table;
    // What was shown last, for a new choice or a new number.
    ExactOdds m_odds;
    BattleSetup m_setup;
    std::array<QString, 2> m_chartTitles;
};

}  // namespace haldrim
