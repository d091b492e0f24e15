#include "session/BattleLogText.h"

#include <array>
#include <variant>

#include "battle/BattleAccount.h"
#include "battle/CombatTab.h"
#include "core/NumberText.h"

namespace haldrim {

namespace {

constexpr char kUnnamedArmy[] = "(no name)";
constexpr char kBattle[] = "Battle: ";
constexpr char kAgainst[] = " against ";
constexpr char kWonBy[] = " won by ";
constexpr char kTied[] = "a tie";
constexpr char kLoad[] = "Load ";
constexpr char kSimulation[] = "Simulation of ";

std::string armyName(const BattleRecord& record, int side) {
    const std::string& name = armyNameOf(record, side);
    return name.empty() ? kUnnamedArmy : name;
}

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

struct Title {
    std::string operator()(const BattleRecord& record) const {
        return kBattle + armyName(record, 0) + kAgainst + armyName(record, 1) + ", " + outcomeLine(record);
    }
    std::string operator()(const LoadEntry& load) const {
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
        addLine(text, "File: " + load.path);
        return text;
    }
    std::string operator()(const SimulationEntry& simulation) const {
        std::string text;
        addLine(text, Title{}(simulation));
        addLine(text, {});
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
