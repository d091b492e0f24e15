#pragma once

#include <string>
#include <vector>

#include "form/Controls.h"

namespace haldrim {

class MainForm;

inline constexpr char kMenuSeparator[] = "-";

// One item of a menu; its caption marks the access key with "&", and the
// caption "-" makes it a separator line.
struct MenuItem {
    std::string name;  // the program's name of the item, "mnuWeb(3)"
    std::string caption;
    std::string shortcut;  // "Ctrl+L", empty for none
    Handler onClick;

    bool isSeparator() const { return caption == kMenuSeparator; }
};

struct Menu {
    std::string name;
    std::string caption;
    std::vector<MenuItem> items;
};

// What the menus ask of the window that shows them.
struct WindowCommands {
    Handler close;      // close the main window, through its quit question
    Handler showAbout;  // the About box
    Handler showOdds;   // the window of the next battle's odds
    Handler showCampaignForecast;
};

// The main window's menu bar, each item wired to its command.
std::vector<Menu> buildMainMenu(MainForm& form, WindowCommands window);

void mnuLoad_Click(MainForm& form);
void mnuSave_Click(MainForm& form);
void mnuHelpContents_Click(MainForm& form);

}  // namespace haldrim
