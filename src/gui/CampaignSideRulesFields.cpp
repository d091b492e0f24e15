#include "gui/CampaignSideRulesFields.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>

#include "gui/QtConversions.h"

#include "battle/CombatTab.h"

namespace haldrim {

namespace {

// In the order of Withdrawal.
const std::array<QString, 4> kWithdrawalNames{
    QStringLiteral("never"), QStringLiteral("after its first lost battle"),
    QStringLiteral("when routed (loses by 17 or more)"), QStringLiteral("after this many battles:")};

}  // namespace

CampaignSideRulesFields::CampaignSideRulesFields(QWidget* parent)
    : QGroupBox(QStringLiteral("Each side"), parent) {
    auto* layout = new QFormLayout(this);
    for (int side = 0; side < 2; ++side) {
        SideFields& fields = m_fields[side];
        fields.breakAt = new QDoubleSpinBox(this);
        fields.breakAt->setRange(0.0, 100.0);
        fields.breakAt->setDecimals(1);
        fields.breakAt->setSuffix(QStringLiteral(" %"));
        fields.breakAt->setSpecialValueText(QStringLiteral("0 % (to the last soldier)"));
        fields.withdrawal = new QComboBox(this);
        for (const QString& name : kWithdrawalNames) {
            fields.withdrawal->addItem(name);
        }
        fields.withdrawAfter = new QSpinBox(this);
        fields.withdrawAfter->setRange(1, kMaxWithdrawAfterBattles);
        fields.withdrawAfter->setEnabled(false);
        QSpinBox* after = fields.withdrawAfter;
        connect(fields.withdrawal, &QComboBox::currentIndexChanged, after, [after](int index) {
            after->setEnabled(index == static_cast<int>(Withdrawal::AfterBattles));
        });
        auto* withdrawRow = new QHBoxLayout;
        withdrawRow->addWidget(fields.withdrawal);
        withdrawRow->addWidget(fields.withdrawAfter);
        const QString name = toQt(kSideNames[side]);
        layout->addRow(name + QStringLiteral(" breaks when below:"), fields.breakAt);
        layout->addRow(name + QStringLiteral(" withdraws:"), withdrawRow);
    }
}

void CampaignSideRulesFields::breakBothAt(double percent) {
    for (SideFields& fields : m_fields) {
        fields.breakAt->setValue(percent);
    }
}

CampaignSideRules CampaignSideRulesFields::rules(int side) const {
    const SideFields& fields = m_fields[side];
    CampaignSideRules rules;
    rules.breakAtPercent = fields.breakAt->value();
    rules.withdrawal = static_cast<Withdrawal>(fields.withdrawal->currentIndex());
    rules.withdrawAfterBattles = fields.withdrawAfter->value();
    return rules;
}

}  // namespace haldrim
