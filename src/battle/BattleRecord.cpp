/*
 * Reads the combat tab into a BattleRecord and turns parts of a record back into text.
 * battleRecordOf takes a snapshot of the form and treats each result as rolled, so its caller
 * clears the dice that were not. withSecondVictorRoll builds on it but keeps the first roll's
 * figures. Rosters are shared between records while the names stay the same, and rich documents
 * are held by shared pointer, so both are compared by content and not only by address.
 */
#include "battle/BattleRecord.h"

#include <charconv>

#include "form/MainForm.h"

#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr std::int32_t kNaturalOne = 1;
constexpr std::int32_t kNaturalTwenty = 20;

bool sameDocument(const SharedRichDocument& a, const SharedRichDocument& b) {
    // The same pointer, or two nulls, settles it without a comparison of contents; a null against
    // a document is unequal.
    if (a == b) {
        return true;
    }
    return a && b && *a == *b;
}

SharedBattleRoster rosterOf(const MainForm& form, const SharedBattleRoster& previous) {
    BattleRoster roster;
    for (int side = 0; side < 2; ++side) {
        roster.armyNames[side] = form.armies.SideArmy[side].ArmyName;
        for (int i = 0; i < kUnitRows; ++i) {
            roster.unitNames[side][i] = form.txtAName[kUnitRows * side + i].text();
        }
    }
    // Handing back the previous pointer lets consecutive battles with unchanged names share one
    // roster. It is const, so no record can alter the names of another.
    if (previous && *previous == roster) {
        return previous;
    }
    return std::make_shared<const BattleRoster>(std::move(roster));
}

void readVictorsFigures(BattleRecord& record, const MainForm& form) {
    record.victorShare = SafeInt(form.txtVictorCasPercent.text());
    record.victorCasualties = form.VCFinal;
    record.victorDescription = form.txtVictorDesc.state().document;
}

}  // namespace

// Written out because a defaulted comparison would compare the shared pointers by address and find
// equal contents in separate objects different. A new field has to be added here by hand to count.
bool BattleRecord::operator==(const BattleRecord& other) const {
    const bool sameRoster = roster == other.roster || (roster && other.roster && *roster == *other.roster);
    return sameRoster && sides == other.sides && winSide == other.winSide && margin == other.margin &&
           sameDocument(outcome, other.outcome) && loserCasualties == other.loserCasualties &&
           casualtyRollBonus == other.casualtyRollBonus && victorRoll == other.victorRoll &&
           victorDie == other.victorDie && natural == other.natural &&
           secondVictorRoll == other.secondVictorRoll && victorShare == other.victorShare &&
           victorCasualties == other.victorCasualties &&
           sameDocument(victorDescription, other.victorDescription);
}

BattleRecord battleRecordOf(const MainForm& form, const SharedBattleRoster& previous) {
    BattleRecord record;
    record.roster = rosterOf(form, previous);
    const std::array<std::int32_t, 2> results{form.ResA, form.ResB};
    for (int side = 0; side < 2; ++side) {
        BattleSideRecord& entry = record.sides[side];
        entry.total = form.txtTotalMod[side].text();
        entry.result = results[side];
        // The die is what the result holds beyond the total: 37 with a total of 23 gives 14. This
        // is true only of a rolled result.
        entry.die = results[side] - SafeInt(entry.total);
        for (int i = 0; i < kUnitRows; ++i) {
            entry.had[i] = SafeLong(form.txtANum[kUnitRows * side + i].text());
            entry.losses[i] = SafeLong(form.txtLoses[kUnitRows * side + i].text());
        }
    }
    record.winSide = form.WinSide;
    record.margin = form.WinBy;
    record.outcome = form.txtBattleResults.state().document;
    record.loserCasualties = form.LC;
    record.casualtyRollBonus = SafeInt(form.txtCasRollBonus.text());
    record.victorRoll = SafeInt(form.txtVictorCasRoll.text());
    // Roll All clears both boxes before the victor's roll.
    record.victorDie = record.victorRoll - record.casualtyRollBonus;
    record.natural = naturalOf(record.victorDie);
    readVictorsFigures(record, form);
    return record;
}

// The box now shows the second roll, so that value moves to secondVictorRoll and the first roll,
// its die and its natural come from first. If first had 23 and the box shows 12, the record holds
// 23 and 12. The remaining figures are those the form shows after the second roll.
BattleRecord withSecondVictorRoll(const BattleRecord& first, const MainForm& form) {
    BattleRecord record = battleRecordOf(form, first.roster);
    record.victorRoll = first.victorRoll;
    record.victorDie = first.victorDie;
    record.natural = first.natural;
    record.secondVictorRoll = SafeInt(form.txtVictorCasRoll.text());
    for (int side = 0; side < 2; ++side) {
        // The form does not supply this mark, so it has to be carried over.
        record.sides[side].applied = first.sides[side].applied;
    }
    return record;
}

NaturalRoll naturalOf(std::optional<std::int32_t> die) {
    // An empty die compares unequal to any number, so a typed roll falls through to None.
    if (die == kNaturalOne) {
        return NaturalRoll::One;
    }
    if (die == kNaturalTwenty) {
        return NaturalRoll::Twenty;
    }
    return NaturalRoll::None;
}

const std::string& armyNameOf(const BattleRecord& record, int side) {
    // Static, because a reference is returned and must stay valid when the record has no roster.
    // Otherwise the reference leads into the roster and lasts only as long as that does.
    static const std::string kNoName;
    return record.roster ? record.roster->armyNames[side] : kNoName;
}

const std::string& unitNameOf(const BattleRecord& record, int side, int row) {
    static const std::string kNoName;
    return record.roster ? record.roster->unitNames[side][row] : kNoName;
}

// The battle account looks these words up as text keys, so changing one here also changes what is
// looked up.
std::string_view naturalRollName(NaturalRoll natural) {
    switch (natural) {
        case NaturalRoll::One:
            return "one";
        case NaturalRoll::Twenty:
            return "twenty";
        case NaturalRoll::None:
            break;
    }
    return "none";
}

std::string victorCasualtiesText(const BattleRecord& record) {
    char buffer[32];
    // to_chars writes the shortest digits that read back to the same value, with a period in any
    // locale: 24.05 stays "24.05". It adds no terminating null, hence the string built from two
    // pointers. A double needs at most 24 characters, so the buffer suffices.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), record.victorCasualties);
    return {buffer, result.ptr};
}

std::string plainText(const RichDocument& document) {
    std::string text;
    for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
        // The break goes between paragraphs, so the text has none at the end, while an empty
        // paragraph still leaves a blank line.
        if (p > 0) {
            text += '\n';
        }
        for (const RichRun& run : document.paragraphs[p].runs) {
            text += run.text;
        }
    }
    return text;
}

std::string emphasisedText(const RichDocument& document) {
    std::string text;
    for (const RichParagraph& paragraph : document.paragraphs) {
        for (const RichRun& run : paragraph.runs) {
            if (run.bold) {
                // Each bold run after the first is set off by a space, within a paragraph as well
                // as across two: "Side A" and "wins" give "Side A wins".
                if (!text.empty()) {
                    text += ' ';
                }
                text += run.text;
            }
        }
    }
    return text;
}

// A record may hold no document; that reads as empty text, so callers need no null check.
std::string plainText(const SharedRichDocument& document) {
    return document ? plainText(*document) : std::string();
}

std::string emphasisedText(const SharedRichDocument& document) {
    return document ? emphasisedText(*document) : std::string();
}

}  // namespace haldrim
