/*
 * Words a log entry for display: entryTitle gives its title, entryDetails the title followed by
 * the particulars. Both put the entry's number in front and pick the wording by the kind of its
 * content through std::visit. Fixed phrases pass through the text lookup, and Details reuses
 * Title, so the two texts open alike.
 */
#include "session/BattleLogText.h"

#include <array>
#include <string_view>
#include <variant>

#include "battle/BattleAccount.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr char kUnnamedArmy[] = "(no name)";
constexpr char kBattle[] = "Battle: %1 against %2, %3";
constexpr char kWonBy[] = "%1 won by %2";
constexpr char kTied[] = "a tie";
constexpr char kLoad[] = "Load %1: %2";
constexpr char kSimulation[] = "Simulation of %1 battles";
constexpr char kOneSimulated[] = "Simulation of 1 battle";
constexpr char kFile[] = "File: %1";

std::string shown(std::string_view english) {
    return lookUpText(textContext::kReport, english);
}

std::string armyName(const BattleRecord& record, int side) {
    const std::string& name = armyNameOf(record, side);
    return name.empty() ? shown(kUnnamedArmy) : name;
}

std::string outcomeLine(const BattleRecord& record) {
    // Tested first because 2 is no side to name; 0 and 1 go on to the won-by line.
    if (record.winSide == 2) {
        return shown(kTied);
    }
    return lookUpComposed(textContext::kReport, kWonBy,
                          {shownSideName(record.winSide), decimalText(record.margin)});
}

// Needs an overload that takes each kind in LogContent, since std::visit does not compile when one
// is missing. Details is bound by the same rule.
struct Title {
    std::string operator()(const BattleRecord& record) const {
        return lookUpComposed(textContext::kReport, kBattle,
                              {armyName(record, 0), armyName(record, 1), outcomeLine(record)});
    }
    std::string operator()(const LoadEntry& load) const {
        return lookUpComposed(
            textContext::kReport, kLoad,
            {shownSideName(load.side), load.armyName.empty() ? shown(kUnnamedArmy) : load.armyName});
    }
    std::string operator()(const SimulationEntry& simulation) const {
        // One battle has its own phrase, since the other is worded in the plural.
        return simulation.battles == 1
                   ? shown(kOneSimulated)
                   : lookUpComposed(textContext::kReport, kSimulation, {decimalText(simulation.battles)});
    }
};

void addLine(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

struct Details {
    std::string operator()(const BattleRecord& record) const {
        std::string text;
        addLine(text, Title{}(record));
        addLine(text, {});
        return text + battleAccountText(record);
    }
    std::string operator()(const LoadEntry& load) const {
        std::string text;
        addLine(text, Title{}(load));
        addLine(text, lookUpComposed(textContext::kReport, kFile, {load.path}));
        return text;
    }
    std::string operator()(const SimulationEntry& simulation) const {
        std::string text;
        addLine(text, Title{}(simulation));
        addLine(text, {});
        for (const char c : simulation.report) {
            // Drops each CR so that line ends match those of addLine: CR LF in the report becomes
            // a lone LF.
            if (c != '\r') {
                text += c;
            }
        }
        return text;
    }
};

}  // namespace

std::string entryTitle(const LogEntry& entry) {
    // For entry 3, a simulation of one battle, the English wording gives "3. Simulation of 1
    // battle".
    return decimalText(entry.number) + ". " + std::visit(Title{}, entry.content);
}

std::string entryDetails(const LogEntry& entry) {
    return decimalText(entry.number) + ". " + std::visit(Details{}, entry.content);
}

}  // namespace haldrim
