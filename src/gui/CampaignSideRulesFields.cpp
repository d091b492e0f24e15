/*
 * Builds one group of fields per side, holding its break point, its rule of withdrawal and a
 * battle count, and reads them back as CampaignSideRules. The position of a name in the withdrawal
 * box doubles as the Withdrawal value, both when the count is enabled and when rules() reads the
 * choice. Sides are the indexes 0 and 1 throughout, and the widgets belong to the group box.
 */
#include "gui/CampaignSideRulesFields.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QSpinBox>
#include <array>

#include "gui/QtConversions.h"

#include "battle/CombatTab.h"

namespace haldrim {

namespace {

constexpr char kContext[] = "haldrim::CampaignSideRulesFields";
// In the order of Withdrawal.
constexpr std::array<const char*, 4> kWithdrawalNames{
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "never"),
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "after its first lost battle"),
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "when routed (loses by 17 or more)"),
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "after this many battles:")};
constexpr char kEachSide[] = QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "Each side");
constexpr char kToTheLastSoldier[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "0 % (to the last soldier)");
constexpr char kBreaksWhenBelow[] =
    QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "%1 breaks when below:");
constexpr char kWithdraws[] = QT_TRANSLATE_NOOP("haldrim::CampaignSideRulesFields", "%1 withdraws:");

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

}  // namespace

CampaignSideRulesFields::CampaignSideRulesFields(QWidget* parent) : QGroupBox(translated(kEachSide), parent) {
    auto* layout = new QFormLayout(this);
    for (int side = 0; side < 2; ++side) {
        SideFields& fields = m_fields[side];
        fields.breakAt = new QDoubleSpinBox(this);
        fields.breakAt->setRange(0.0, 100.0);
        fields.breakAt->setDecimals(1);
        fields.breakAt->setSuffix(QStringLiteral(" %"));
        // Qt shows this text in place of the number at the range's minimum, here 0.0.
        fields.breakAt->setSpecialValueText(translated(kToTheLastSoldier));
        fields.withdrawal = new QComboBox(this);
        for (const char* name : kWithdrawalNames) {
            // The items must be added in the order of the enum, because rules() casts the chosen
            // index straight to Withdrawal.
            fields.withdrawal->addItem(translated(name));
        }
        fields.withdrawAfter = new QSpinBox(this);
        fields.withdrawAfter->setRange(1, kMaxWithdrawAfterBattles);
        // Matches the first item, which becomes current as it is added, before the connection
        // below exists to set the state.
        fields.withdrawAfter->setEnabled(false);
        QSpinBox* after = fields.withdrawAfter;
        // The lambda copies the pointer, since the local names end with this pass of the loop.
        // With the spin box as context object, the connection ends when that box is destroyed.
        connect(fields.withdrawal, &QComboBox::currentIndexChanged, after, [after](int index) {
            after->setEnabled(index == static_cast<int>(Withdrawal::AfterBattles));
        });
        auto* withdrawRow = new QHBoxLayout;
        withdrawRow->addWidget(fields.withdrawal);
        withdrawRow->addWidget(fields.withdrawAfter);
        const QString name = toQt(shownSideName(side));
        layout->addRow(translated(kBreaksWhenBelow).arg(name), fields.breakAt);
        layout->addRow(translated(kWithdraws).arg(name), withdrawRow);
    }
}

// Overwrites whatever each side had. The spin boxes clamp to 0 to 100 and round to one decimal, so
// 33.33 becomes 33.3.
void CampaignSideRulesFields::breakBothAt(double percent) {
    for (SideFields& fields : m_fields) {
        fields.breakAt->setValue(percent);
    }
}

CampaignSideRules CampaignSideRulesFields::rules(int side) const {
    // The side must be 0 or 1; the array access does not check it.
    const SideFields& fields = m_fields[side];
    CampaignSideRules rules;
    rules.breakAtPercent = fields.breakAt->value();
    rules.withdrawal = static_cast<Withdrawal>(fields.withdrawal->currentIndex());
    // Read whatever the withdrawal rule is: a disabled spin box still gives its number, which is
    // at least 1.
    rules.withdrawAfterBattles = fields.withdrawAfter->value();
    return rules;
}

}  // namespace haldrim
