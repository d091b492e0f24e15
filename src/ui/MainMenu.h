#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "form/Controls.h"

namespace haldrim {

class MainForm;
struct ToolWindow;

inline constexpr char kMenuSeparator[] = "-";

// What a menu item shows at the moment.
struct MenuItemState {
    std::string caption;
    bool enabled = true;
};

// One item of a menu; its caption marks the access key with "&", and the
// caption "-" makes it a separator line.
struct MenuItem {
    std::string name;  // the program's name of the item, "mnuWeb(3)"
    std::string caption;
    std::vector<std::string> shortcuts;  // "Ctrl+L"; the first is the one the menu shows
    Handler onClick;
    // Set for an item whose caption and enabled state follow the program
    // (Undo, Redo); asked again whenever the program says they changed.
    std::function<MenuItemState()> follow{};
    // A submenu whose items the window fills itself (the recent armies).
    bool submenu = false;

    bool isSeparator() const { return caption == kMenuSeparator; }
    MenuItemState state() const { return follow ? follow() : MenuItemState{caption}; }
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
    std::function<void(const ToolWindow&)> showToolWindow;
    Handler swapSides;  // Edit > Swap Sides, through the run's history
    // Puts back the session the last clean quit closed, while there is one.
    Handler reopenLastSession;
    std::function<bool()> lastSessionAvailable;
    // File > Open Battle... and Save Battle As...
    Handler openBattle;
    Handler saveBattleAs;
};

// What the Edit menu asks of the run's undo history.
class UndoSteps {
public:
    virtual ~UndoSteps() = default;

    // The name of the step Undo or Redo would take; none when there is none.
    virtual std::optional<std::string> undoStep() const = 0;
    virtual std::optional<std::string> redoStep() const = 0;
    virtual void undo() = 0;
    virtual void redo() = 0;
};

// The main window's whole menu bar, each item wired to its command.
std::vector<Menu> buildMainMenu(MainForm& form, WindowCommands window, UndoSteps& steps);

void mnuLoad_Click(MainForm& form);
void mnuSave_Click(MainForm& form);
void mnuHelpContents_Click(MainForm& form);

}  // namespace haldrim
