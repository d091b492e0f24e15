/*
 * Runs a battle on the combat tab, from the two dice rolls to the losses shown in each unit row.
 * Steps pass values through the form: a roll writes a result box, whose change handler works out
 * winner and margin, then writes the bonus and the loser's percentage, whose own handler fills the
 * loss rows. The form also holds WinSide, WinBy, LC and the rollingAll flag that these handlers
 * share, so a value has to be stored before the box whose handler reads it is written.
 */
#include "battle/CombatTab.h"

#include <array>
#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "battle/BattleRules.h"
#include "battle/Simulation.h"
#include "core/DecimalChars.h"
#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kPercentSign = '%';

// The text and a percent sign, on the stack for the texts a battle writes.
class PercentCaption {
public:
    // The strict comparison keeps one place for the sign: 31 characters and the sign fill the 32,
    // while a text of 32 goes to the string instead.
    explicit PercentCaption(std::string_view text) {
        if (text.size() < m_chars.size()) {
            text.copy(m_chars.data(), text.size());
            m_chars[text.size()] = kPercentSign;
            m_view = {m_chars.data(), text.size() + 1};
        } else {
            m_long.assign(text);
            m_long += kPercentSign;
            m_view = m_long;
        }
    }
    // A copied view would still point into the buffer of the object it was copied from.
    PercentCaption(const PercentCaption&) = delete;
    PercentCaption& operator=(const PercentCaption&) = delete;

    // Valid only while this object lives; a temporary lasts to the end of the full expression,
    // long enough for a setCaption call.
    std::string_view view() const { return m_view; }

private:
    std::array<char, 32> m_chars;
    std::string m_long;
    std::string_view m_view;
};

}  // namespace

std::string shownSideName(int side) {
    return lookUpText(textContext::kForm, kSideNames[static_cast<std::size_t>(side)]);
}

// Both sides share one row of boxes, Side B's following Side A's, hence the base. A unit of 25 at
// 10 percent loses 2.5, shown as 3.
void fillLossRows(MainForm& form, int side, std::int32_t percentage) {
    const ArmyRecord& army = form.armies.SideArmy[side];
    const int base = kUnitRows * side;
    for (int i = 0; i < kUnitRows; ++i) {
        form.txtLoses[base + i].setText(DecimalChars(UnitLosses(army.UnitNum[i], percentage)));
    }
}

void cmdRoll_Click(MainForm& form, int index) {
    const std::int32_t d = RollD20(form.random);
    const std::int32_t m = SafeInt(form.txtTotalMod[index].text());
    form.txtResult[index].setText(DecimalChars(d + m));
}

void txtResult_Change(MainForm& form) {
    // Kept to tell a new outcome from a retyped one: going from 12 against 10 to 13 against 11
    // leaves side and margin alone, so the victor's share stays.
    const std::int32_t winSideBefore = form.WinSide;
    const std::int32_t winByBefore = form.WinBy;
    form.ResA = SafeInt(form.txtResult[0].text());
    form.ResB = SafeInt(form.txtResult[1].text());
    if (form.ResA > form.ResB) {
        form.WinSide = kSideAWon;
        form.lblWinner.setCaption(kSideNames[0]);
        form.WinBy = form.ResA - form.ResB;
    } else if (form.ResA < form.ResB) {
        form.WinSide = kSideBWon;
        form.lblWinner.setCaption(kSideNames[1]);
        form.WinBy = form.ResB - form.ResA;
    } else {
        form.WinSide = kTie;
        form.lblWinner.setCaption(kTieText);
        form.WinBy = 0;
    }
    form.lblWinBy.setCaption(DecimalChars(form.WinBy));
    // Roll All draws the new outcome's share itself, straight after both rolls.
    if (!form.rollingAll && (form.WinSide != winSideBefore || form.WinBy != winByBefore)) {
        clearVictorShare(form);
    }

    const BattleOutcomeResult outcome = BattleOutcome(form.WinBy);
    form.txtBattleResults.setDocument(outcome.document);

    // A margin of 8 gives floor(8 / 5) = 1.
    form.CasRollBonus = CasualtyRollBonus(form.WinBy);
    form.txtCasRollBonus.setText(DecimalChars(form.CasRollBonus));
    form.txtLoserCasualty.setText(DecimalChars(outcome.percentage));

    // Both sides lose the tie's percentage: the victor's handler fills Side B.
    if (form.WinSide == kTie) {
        txtVictorCasRoll_Change(form);
    }
}

void txtLoserCasualty_Change(MainForm& form) {
    const std::string& text = form.txtLoserCasualty.text();
    form.lblLoserPercent.setCaption(PercentCaption(text).view());

    form.LC = SafeInt(text);
    fillLossRows(form, loserSide(form.WinSide), form.LC);
    // A typed percentage keeps the share drawn for this outcome; the victor's
    // figures follow it.
    if (!form.rollingAll && form.victorShareHolds) {
        txtVictorCasPercent_Change(form);
    }
}

// Side A's roll is evaluated against Side B's previous result before Side B rolls. battleOutcomes
// counts its paths in this same order, an interim tie included, so a change here has to be made
// there too.
void cmdRollAll_Click(MainForm& form) {
    form.chkPlus5.setChecked(false);
    form.chkMinus5.setChecked(false);
    form.rollingAll = true;
    cmdRoll_Click(form, 0);
    cmdRoll_Click(form, 1);
    form.rollingAll = false;
    cmdRollCasualty_Click(form);
    cmdRollVictorCas_Click(form);
}

// The handlers keep a reference to the form, so it must outlive them; index is copied, as the loop
// variable is gone by the time of a click.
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
