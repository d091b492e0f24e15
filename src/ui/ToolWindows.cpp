/*
 * Holds the fixed table of tool windows and finds entries in it by name. The table has static
 * storage, so the span and the references handed out stay valid while the program runs.
 */
#include "ui/ToolWindows.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "ui/HelpTopics.h"

namespace haldrim {

namespace {

constexpr std::array kToolWindows{
    ToolWindow{"mnuBattleLog", "Battle &Log", "Ctrl+B", topic::kBattleLogWindow},
    ToolWindow{"mnuOdds", "&Odds", "Ctrl+D", topic::kOddsWindow},
    ToolWindow{"mnuCampaignForecast", "&Campaign Forecast...", "Ctrl+G", topic::kCampaignWindow},
};

}  // namespace

std::span<const ToolWindow> toolWindows() {
    return kToolWindows;
}

const ToolWindow& toolWindow(std::string_view name) {
    const auto found = std::find_if(kToolWindows.begin(), kToolWindows.end(),
                                    [name](const ToolWindow& tool) { return tool.name == name; });
    if (found == kToolWindows.end()) {
        throw std::out_of_range("no tool window " + std::string(name));
    }
    return *found;
}

}  // namespace haldrim
