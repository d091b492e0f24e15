#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace haldrim {

class MainForm;

// Values of WinSide.
inline constexpr std::int32_t kSideAWon = 0;
inline constexpr std::int32_t kSideBWon = 1;
inline constexpr std::int32_t kTie = 2;

// The winner's caption and the victor's description of a tie.
inline constexpr char kTieText[] = "Tie!";

// The sides as the program names them in its own texts.
inline constexpr std::array<std::string_view, 2> kSideNames{"Side A", "Side B"};
// A side's name in the language the window speaks; 0 Side A, 1 Side B.
std::string shownSideName(int side);

// A tie charges the loser's percentage to Side A and the victor's to Side B.
inline int loserSide(std::int32_t winSide) {
    return winSide == kSideAWon ? 1 : 0;
}
inline int victorSide(std::int32_t winSide) {
    return winSide == kSideAWon ? 0 : 1;
}

// Side A is 0, Side B is 1.
void cmdRoll_Click(MainForm& form, int index);
void txtResult_Change(MainForm& form);
void txtLoserCasualty_Change(MainForm& form);
void cmdRollAll_Click(MainForm& form);

void cmdRollCasualty_Click(MainForm& form);
void txtVictorCasRoll_Change(MainForm& form);
void cmdRollVictorCas_Click(MainForm& form);
void txtVictorCasPercent_Change(MainForm& form);
void txtVictorCas_Change(MainForm& form);
// Puts the share box, the victor's percentage and the victor's rows back to
// their start texts: the outcome changed and no share was drawn for it yet.
void clearVictorShare(MainForm& form);

// Writes UnitLosses of side's eight units at percentage into its "Loses:" rows.
void fillLossRows(MainForm& form, int side, std::int32_t percentage);

// Every handler of the combat tab except Apply Casualties, and cmdSimulate.
void wireCombatTab(MainForm& form);

}  // namespace haldrim
