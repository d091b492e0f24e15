#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ArmyRecord.h"
#include "core/RichDocument.h"

namespace haldrim {

class MainForm;

// The names a battle was fought under. Battles in a row share one roster, so
// a long log holds each army's names once.
struct BattleRoster {
    std::array<std::string, 2> armyNames;
    std::array<std::array<std::string, kUnitRows>, 2> unitNames;  // the "Unit Name:" rows

    bool operator==(const BattleRoster&) const = default;
};

using SharedBattleRoster = std::shared_ptr<const BattleRoster>;

struct BattleSideRecord {
    std::string total;        // the total text the roll read
    std::int32_t result = 0;  // the battle result read (ResA, ResB)
    // The die the result was rolled with: the result less the total read.
    // None for a result typed by hand, or none of this battle.
    std::optional<std::int32_t> die;
    std::array<std::int32_t, kUnitRows> had{};     // the "Had:" rows
    std::array<std::int32_t, kUnitRows> losses{};  // the "Loses:" rows
    bool applied = false;                          // "Apply Casualties" pressed for this side

    bool operator==(const BattleSideRecord&) const = default;
};

// The die of the victor's roll that calls for a second roll.
enum class NaturalRoll { None, One, Twenty };

// One battle as the combat tab shows it.
struct BattleRecord {
    SharedBattleRoster roster;
    std::array<BattleSideRecord, 2> sides;
    std::int32_t winSide = 0;            // WinSide: 0 Side A won, 1 Side B, 2 tie
    std::int32_t margin = 0;             // WinBy
    SharedRichDocument outcome;          // the outcome's sentence, with its emphasis
    std::int32_t loserCasualties = 0;    // LC, percent
    std::int32_t casualtyRollBonus = 0;  // the bonus text the victor's roll read
    std::int32_t victorRoll = 0;         // the first victor's roll, bonus included
    // Its die: the roll less the bonus and the +5 or -5 of a box checked
    // before it. None for a roll typed by hand, or none of this battle.
    std::optional<std::int32_t> victorDie;
    NaturalRoll natural = NaturalRoll::None;  // of victorDie
    std::optional<std::int32_t> secondVictorRoll;
    std::int32_t victorShare = 0;   // percent of LC
    float victorCasualties = 0.0F;  // VCFinal
    SharedRichDocument victorDescription;

    // Rosters compare by their names, not by their address.
    bool operator==(const BattleRecord& other) const;
};

// A die of 1 or 20, which calls for a second roll.
NaturalRoll naturalOf(std::optional<std::int32_t> die);

// The battle the combat tab shows as Roll All leaves it: both results and the
// victor's roll, its only one, rolled. The roster is `previous` when the names
// have not changed since.
BattleRecord battleRecordOf(const MainForm& form, const SharedBattleRoster& previous = {});

// `first` after the victor's second roll: the first roll and its natural die
// stay, the rest is read from the tab again.
BattleRecord withSecondVictorRoll(const BattleRecord& first, const MainForm& form);

// The names of a side's army and of its unit rows; empty without a roster.
const std::string& armyNameOf(const BattleRecord& record, int side);
const std::string& unitNameOf(const BattleRecord& record, int side, int row);

// "one", "twenty" or "none".
std::string_view naturalRollName(NaturalRoll natural);
// The victor's percentage as the shortest text that reads back as the same float.
std::string victorCasualtiesText(const BattleRecord& record);

// The plain text of a document, paragraphs joined by '\n'.
std::string plainText(const RichDocument& document);
// Its bold runs, in order, joined by a blank.
std::string emphasisedText(const RichDocument& document);
// The same of a shared document; empty without one.
std::string plainText(const SharedRichDocument& document);
std::string emphasisedText(const SharedRichDocument& document);

}  // namespace haldrim
