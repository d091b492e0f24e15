/*
 * Turns the victor's d20 roll into casualties by way of the form's boxes. The roll's total picks a
 * table row, the row sets VCMin and VCMax, a share is drawn between them, and that percentage of
 * LC becomes the casualties that fill the loss rows. The handlers read each other's results back
 * from box text, while the range, VCFinal and victorShareHolds stay in the form.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "form/MainForm.h"

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "core/DecimalChars.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr char kRangeSeparator[] = " to ";
// What the share box, the victor's percentage and the loss rows hold at start.
constexpr char kStartText[] = "0";

// The bonus text with the second roll's +5 or -5 of the boxes as they stand.
std::int32_t adjustedBonus(const MainForm& form) {
    return adjustedCasualtyBonus(SafeInt(form.txtCasRollBonus.text()), form.chkPlus5.checked(),
                                 form.chkMinus5.checked());
}

void checkSecondRoll(MainForm& form, SecondRoll check) {
    // Boxes are only ticked here: any other result leaves both as they are.
    if (check == SecondRoll::Plus5) {
        form.chkPlus5.setChecked(true);
    } else if (check == SecondRoll::Minus5) {
        form.chkMinus5.setChecked(true);
    }
}

void showRange(MainForm& form) {
    const DecimalChars min(form.VCMin);
    if (form.VCMin == form.VCMax) {
        form.lblCasRange.setCaption(min);
        return;
    }
    const DecimalChars max(form.VCMax);
    const std::string_view separator = kRangeSeparator;
    // Two 64-bit numbers of at most 20 characters and the separator's 4 make 44, so 48 is enough.
    std::array<char, 48> caption;
    char* end = caption.data();
    for (const std::string_view part : {min.view(), separator, max.view()}) {
        end = std::copy(part.begin(), part.end(), end);
    }
    form.lblCasRange.setCaption({caption.data(), static_cast<std::size_t>(end - caption.data())});
}

const SharedRichDocument& tieDocument() {
    static const SharedRichDocument document = descriptionDocument({}, kTieText);
    return document;
}

}  // namespace

void cmdRollCasualty_Click(MainForm& form) {
    const std::int32_t d = RollD20(form.random);
    const std::int32_t b = adjustedBonus(form);
    form.txtVictorCasRoll.setText(DecimalChars(static_cast<std::int64_t>(d) + b));
}

void txtVictorCasRoll_Change(MainForm& form) {
    const std::int32_t total = SafeInt(form.txtVictorCasRoll.text());
    // Looked up before checkSecondRoll ticks a box, so a new +5 or -5 counts from the next roll,
    // not this one.
    const VictorCasualtyResult row =
        VictorCasualtyTable(total, adjustedBonus(form), form.chkPlus5.checked(), form.chkMinus5.checked());
    if (row.setsRange) {
        form.VCMin = row.min;
        form.VCMax = row.max;
    }
    checkSecondRoll(form, row.check);

    const bool tie = form.WinSide == kTie;
    if (tie) {
        // The tie's range replaces the row's before the draw below, which reads VCMin and VCMax.
        form.VCMin = kTieShare;
        form.VCMax = kTieShare;
        cmdRollVictorCas_Click(form);
        txtVictorCasPercent_Change(form);
    }

    showRange(form);
    form.txtVictorDesc.setDocument(tie ? tieDocument() : row.document);
}

void cmdRollVictorCas_Click(MainForm& form) {
    form.txtVictorCasPercent.setText(DecimalChars(RollRange(form.random, form.VCMin, form.VCMax)));
}

void clearVictorShare(MainForm& form) {
    form.txtVictorCasPercent.setText(kStartText);
    form.txtVictorCas.setText(kStartText);
    // Cleared last, because txtVictorCasPercent_Change sets it and would undo an earlier clear if
    // writing the box runs it.
    form.victorShareHolds = false;
}

void txtVictorCasPercent_Change(MainForm& form) {
    form.victorShareHolds = true;
    const std::int32_t share = SafeInt(form.txtVictorCasPercent.text());
    // Kept as a whole number: LC 333 at share 5 gives 1665, so VCFinal is the float nearest 16.65
    // and the text is made from 1665 itself.
    const std::int64_t hundredths = static_cast<std::int64_t>(form.LC) * share;
    form.VCFinal = static_cast<float>(static_cast<double>(hundredths) / 100.0);
    // Rounded from the exact quotient: the float of 16.65 lies below it.
    form.txtVictorCas.setText(formatHundredthsOneDecimal(hundredths, form.locale));
}

void txtVictorCas_Change(MainForm& form) {
    fillLossRows(form, victorSide(form.WinSide), safeIntInLocale(form.txtVictorCas.text(), form.locale));
}

}  // namespace haldrim
