#include "battle/CombatTab.h"

#include <string>

#include "battle/BattleRules.h"
#include "battle/Simulation.h"
#include "core/MainForm.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr char kSideAWins[] = "Side A";
constexpr char kSideBWins[] = "Side B";
constexpr char kPercentSign[] = "%";

}  // namespace

void fillLossRows(MainForm& form, int side, std::int32_t percentage) {
    const ArmyRecord& army = form.armies.SideArmy[side];
    const int base = kUnitRows * side;
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtLoses[base + i].setText(DecimalText(UnitLosses(army.UnitNum[i], percentage)));
    }
}

void cmdRoll_Click(MainForm& form, int index) {
    const std::int32_t d = RollD20(form.random);
    const std::int32_t m = SafeInt(form.txtTotalMod[index].text());
    form.txtResult[index].setText(DecimalText(d + m));
}

void txtResult_Change(MainForm& form) {
    form.ResA = SafeInt(form.txtResult[0].text());
    form.ResB = SafeInt(form.txtResult[1].text());
    if (form.ResA > form.ResB) {
        form.WinSide = kSideAWon;
        form.lblWinner.setCaption(kSideAWins);
        form.WinBy = form.ResA - form.ResB;
    } else if (form.ResA < form.ResB) {
        form.WinSide = kSideBWon;
        form.lblWinner.setCaption(kSideBWins);
        form.WinBy = form.ResB - form.ResA;
    } else {
        form.WinSide = kTie;
        form.lblWinner.setCaption(kTieText);
        form.WinBy = 0;
    }
    form.lblWinBy.setCaption(DecimalText(form.WinBy));

    const BattleOutcomeResult outcome = BattleOutcome(form.WinBy);
    form.txtBattleResults.setTextRTF(outcome.document);

    form.CasRollBonus = CasualtyRollBonus(form.WinBy);
    form.txtCasRollBonus.setText(DecimalText(form.CasRollBonus));
    form.txtLoserCasualty.setText(DecimalText(outcome.percentage));

    // Both sides lose the tie's percentage: the victor's handler fills Side B.
    if (form.WinSide == kTie) {
        txtVictorCasRoll_Change(form);
    }
}

void txtLoserCasualty_Change(MainForm& form) {
    const std::string& text = form.txtLoserCasualty.text();
    std::string caption;
    caption.reserve(text.size() + 1);
    caption += text;
    caption += kPercentSign;
    form.lblLoserPercent.setCaption(caption);

    form.LC = SafeInt(text);
    fillLossRows(form, loserSide(form.WinSide), form.LC);
}

void cmdRollAll_Click(MainForm& form) {
    form.chkPlus5.setChecked(false);
    form.chkMinus5.setChecked(false);
    cmdRoll_Click(form, 0);
    cmdRoll_Click(form, 1);
    cmdRollCasualty_Click(form);
    cmdRollVictorCas_Click(form);
}

void wireCombatTab(MainForm& form) {
    for (int index = 0; index < 2; ++index) {
        form.cmdRoll[index].onClick = [&form, index] { cmdRoll_Click(form, index); };
        form.txtResult[index].onChange = [&form] { txtResult_Change(form); };
    }
    form.txtLoserCasualty.onChange = [&form] { txtLoserCasualty_Change(form); };
    form.cmdRollAll.onClick = [&form] { cmdRollAll_Click(form); };
    form.cmdRollCasualty.onClick = [&form] { cmdRollCasualty_Click(form); };
    form.txtVictorCasRoll.onChange = [&form] { txtVictorCasRoll_Change(form); };
    form.cmdRollVictorCas.onClick = [&form] { cmdRollVictorCas_Click(form); };
    form.txtVictorCasPercent.onChange = [&form] { txtVictorCasPercent_Change(form); };
    form.txtVictorCas.onChange = [&form] { txtVictorCas_Change(form); };
    form.cmdSimulate.onClick = [&form] { cmdSimulate_Click(form); };
}

}  // namespace haldrim
