/*
 * Turns a battle log entry into readable text, either a one-line title or a full description. Both
 * public functions put the entry's number in front and let std::visit pick, by the kind of
 * content, the overload of Title or Details that writes the rest. Details begins with the line
 * Title produces, so the first line of a description equals the entry's title. Army and unit names
 * are read through the battle's roster pointer, which must be set, while the figures come from the
 * record itself.
 */
#include "ui/BattleLogText.h"

#include <array>
#include <variant>

#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr std::array<const char*, 2> kSideNames = {"Side A", "Side B"};
constexpr char kUnnamedArmy[] = "(no name)";
constexpr char kBattle[] = "Battle: ";
constexpr char kAgainst[] = " against ";
constexpr char kWonBy[] = " won by ";
constexpr char kTied[] = "a tie";
constexpr char kLoad[] = "Load ";
constexpr char kSimulation[] = "Simulation of ";
constexpr char kApplied[] = "casualties applied";
constexpr char kNotApplied[] = "casualties not applied";

// Replaces an empty name in one place, so that the title and the side's heading show the same
// placeholder. The side is used as an index and must be 0 or 1.
std::string armyName(const BattleRecord& record, int side) {
    const std::string& name = record.roster->armyNames[static_cast<std::size_t>(side)];
    return name.empty() ? kUnnamedArmy : name;
}

// winSide is 0 or 1 for the winner, which is also its index in kSideNames, and 2 for a tie. The
// tie has to be handled before the lookup, as the array has two names only. With winSide 0 and
// margin 7 the text is "Side A won by 7".
std::string outcomeLine(const BattleRecord& record) {
    if (record.winSide == 2) {
        return kTied;
    }
    return std::string(kSideNames[static_cast<std::size_t>(record.winSide)]) + kWonBy +
           decimalText(record.margin);
}

std::string battleCount(std::int32_t battles) {
    return decimalText(battles) + (battles == 1 ? " battle" : " battles");
}

// One overload for each kind of content: a new kind in the entry's variant needs one here and one
// in Details before std::visit will accept it.
struct Title {
    std::string operator()(const BattleRecord& record) const {
        return kBattle + armyName(record, 0) + kAgainst + armyName(record, 1) + ", " + outcomeLine(record);
    }
    std::string operator()(const LoadEntry& load) const {
        // The side's name is made a std::string first because + cannot join two plain character
        // arrays.
        return kLoad + std::string(kSideNames[static_cast<std::size_t>(load.side)]) + ": " +
               (load.armyName.empty() ? kUnnamedArmy : load.armyName);
    }
    std::string operator()(const SimulationEntry& simulation) const {
        return kSimulation + battleCount(simulation.battles);
    }
};

void addLine(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

std::string sideLines(const BattleRecord& record, int side) {
    const BattleSideRecord& figures = record.sides[static_cast<std::size_t>(side)];
    std::string text;
    addLine(text, std::string(kSideNames[static_cast<std::size_t>(side)]) + ": " + armyName(record, side) +
                      " (" + (figures.applied ? kApplied : kNotApplied) + ")");
    addLine(text, "  Die " + decimalText(figures.die) + ", total " + figures.total + ", result " +
                      decimalText(figures.result));
    for (int unit = 0; unit < kUnitRows; ++unit) {
        const auto u = static_cast<std::size_t>(unit);
        const std::string& name = record.roster->unitNames[static_cast<std::size_t>(side)][u];
        // A row is left out when it has no name and both its figures are 0. A nameless row with
        // figures stays and is numbered from 1, so index 2 with 40 had and 10 lost reads "Unit #3:
        // had 40, loses 10".
        if (name.empty() && figures.had[u] == 0 && figures.losses[u] == 0) {
            continue;
        }
        addLine(text, "  " + (name.empty() ? "Unit #" + decimalText(unit + 1) : name) + ": had " +
                          decimalText(figures.had[u]) + ", loses " + decimalText(figures.losses[u]));
    }
    return text;
}

// The text brings its own comma because it follows the bonus inside the parentheses; an ordinary
// roll adds nothing.
std::string naturalText(NaturalRoll natural) {
    switch (natural) {
        case NaturalRoll::One:
            return ", a natural one";
        case NaturalRoll::Twenty:
            return ", a natural twenty";
        case NaturalRoll::None:
            break;
    }
    return {};
}

struct Details {
    std::string operator()(const BattleRecord& record) const {
        std::string text;
        addLine(text, Title{}(record));
        addLine(text, {});
        text += sideLines(record, 0);
        text += sideLines(record, 1);
        addLine(text, {});
        if (record.outcome) {
            addLine(text, "Outcome: " + plainText(*record.outcome));
        }
        addLine(text, "Loser's casualties: " + decimalText(record.loserCasualties) + "%");
        std::string roll = "Victor's roll: " + decimalText(record.victorRoll) + " (bonus " +
                           SignedText(record.casualtyRollBonus) + naturalText(record.natural) + ")";
        // The second roll is optional and goes after the closing parenthesis, as in "a natural
        // twenty), second roll 12".
        if (record.secondVictorRoll) {
            roll += ", second roll " + decimalText(*record.secondVictorRoll);
        }
        addLine(text, roll);
        addLine(text, "Victor's share: " + decimalText(record.victorShare) + "% of the loser's");
        addLine(text, "Victor's casualties: " + formatOneDecimal(record.victorCasualties, {}) + "%");
        if (record.victorDescription) {
            addLine(text, plainText(*record.victorDescription));
        }
        return text;
    }
    std::string operator()(const LoadEntry& load) const {
        std::string text;
        addLine(text, Title{}(load));
        addLine(text, "File: " + load.path);
        return text;
    }
    std::string operator()(const SimulationEntry& simulation) const {
        std::string text;
        addLine(text, Title{}(simulation));
        addLine(text, {});
        // Carriage returns are dropped so that the report's lines end in a bare newline, as those
        // written by addLine do.
        for (const char c : simulation.report) {
            if (c != '\r') {
                text += c;
            }
        }
        return text;
    }
};

}  // namespace

std::string entryTitle(const LogEntry& entry) {
    return decimalText(entry.number) + ". " + std::visit(Title{}, entry.content);
}

std::string entryDetails(const LogEntry& entry) {
    return decimalText(entry.number) + ". " + std::visit(Details{}, entry.content);
}

}  // namespace haldrim
