#pragma once

#include <QGroupBox>
#include <array>

#include "session/CampaignWithdrawal.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace haldrim {

// Each side's own break point and rule of withdrawal in the Campaign
// Forecast window.
class CampaignSideRulesFields : public QGroupBox {
    Q_OBJECT

public:
    explicit CampaignSideRulesFields(QWidget* parent);

    QDoubleSpinBox& breakAt(int side) { return *m_fields[side].breakAt; }
    QComboBox& withdrawal(int side) { return *m_fields[side].withdrawal; }
    QSpinBox& withdrawAfter(int side) { return *m_fields[side].withdrawAfter; }

    // Both sides' break points at once, as the window's single field sets them.
    void breakBothAt(double percent);
    CampaignSideRules rules(int side) const;

private:
    struct SideFields {
        QDoubleSpinBox* breakAt;
        QComboBox* withdrawal;
        QSpinBox* withdrawAfter;
    };
    std::array<SideFields, 2> m_fields;
};

}  // namespace haldrim
