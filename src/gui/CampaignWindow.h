#pragma once

#include <QWidget>
#include <optional>

#include "session/CampaignForecast.h"
#include "session/CampaignReportText.h"

class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace haldrim {

class BarChartView;
class CampaignSideRulesFields;
class Program;

// Asks how to fight the campaigns, fights them on a copy of the program
// (its platform shows the progress and offers Cancel) and shows the report.
class CampaignWindow : public QWidget {
    Q_OBJECT

public:
    CampaignWindow(Program& program, QWidget* parent);

    QSpinBox& campaigns() { return *m_campaigns; }
    QSpinBox& maxBattles() { return *m_maxBattles; }
    QDoubleSpinBox& breakAt() { return *m_breakAt; }
    QLineEdit& seed() { return *m_seed; }
    CampaignSideRulesFields& sideRules() { return *m_sideRules; }
    QPushButton& runButton() { return *m_run; }
    QLabel& report() { return *m_report; }
    QTableWidget& survivors() { return *m_survivors; }
    BarChartView& battlesChart() { return *m_battles; }
    BarChartView& standingChart() { return *m_standing; }

    // The settings the fields give, or none after telling the user what is wrong.
    std::optional<CampaignSettings> settings();
    void run();

private:
    void showReport(const CampaignTally& tally, const Armies& start);

    Program& m_program;
    QSpinBox* m_campaigns;
    QSpinBox* m_maxBattles;
    QDoubleSpinBox* m_breakAt;
    QLineEdit* m_seed;
    CampaignSideRulesFields* m_sideRules;
    QPushButton* m_run;
    QLabel* m_report;
    BarChartView* m_battles;
    BarChartView* m_standing;
    QTableWidget* m_survivors;
    std::optional<FoughtCampaigns> m_fought;
};

}  // namespace haldrim
