/*
 * Gathers the commands, defined elsewhere, into one constant array that both the listing and the
 * lookup by name read.
 */
#include <array>

#include "cli/CommandSpec.h"

namespace haldrim {

// Each defined in its command's own file.
extern const CommandSpec kRateCommand;
extern const CommandSpec kSimulateCommand;
extern const CommandSpec kCampaignCommand;
extern const CommandSpec kOddsCommand;
extern const CommandSpec kAdviseCommand;
extern const CommandSpec kFightCommand;
extern const CommandSpec kPackCommand;

namespace {

// Addresses rather than copies, so the array is ready whichever file's specs are initialised
// first.
constexpr std::array kCommands{
    &kRateCommand,   &kSimulateCommand, &kCampaignCommand, &kOddsCommand,
    &kAdviseCommand, &kFightCommand,    &kPackCommand,
};

}  // namespace

std::span<const CommandSpec* const> commandTable() {
    return kCommands;
}

// Matches the whole name, case included; null for an unknown one, so test the result before use.
const CommandSpec* findCommand(std::string_view name) {
    for (const CommandSpec* const command : kCommands) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

}  // namespace haldrim
