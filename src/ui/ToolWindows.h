#pragma once

#include <span>
#include <string_view>

namespace haldrim {

// A window of its own beside the main window, opened from the View menu; one
// of each is open at a time. The window itself is made in src/gui/.
struct ToolWindow {
    std::string_view name;      // of its View menu item, "mnuOdds"
    std::string_view caption;   // of its View menu item, with its access key
    std::string_view shortcut;  // that opens it, "Ctrl+D"
    int helpTopic;              // what F1 opens anywhere in it
};

// Every tool window, in the View menu's order.
std::span<const ToolWindow> toolWindows();

// The tool window of that name; std::out_of_range for a name of none.
const ToolWindow& toolWindow(std::string_view name);

}  // namespace haldrim
