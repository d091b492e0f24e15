/*
 * Builds the main window's menu bar as plain data: each menu is a list of items that carry a name,
 * a caption, shortcuts and the handler to run. Handlers either act on the form, step through the
 * undo history or pass on a command the window supplied. Items whose caption or enabled state can
 * change also get a follow function, which is asked for the current state instead of storing it.
 * The form and the undo history are held by reference, so both must outlive the menus.
 */
#include "ui/MainMenu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "form/MainForm.h"

#include "core/ProgramTitle.h"
#include "core/TextLookup.h"
#include "files/ArmyFileCommands.h"
#include "ui/ToolWindows.h"
#include "ui/WebLinks.h"

namespace haldrim {

namespace {

constexpr char kFile[] = "&File";
constexpr char kLoad[] = "&Load";
constexpr char kOpenRecent[] = "Open &Recent";
constexpr char kReopenLastSession[] = "Reopen Las&t Session";
constexpr char kSave[] = "&Save";
constexpr char kOpenBattle[] = "Open &Battle...";
constexpr char kSaveBattleAs[] = "Save Battle &As...";
constexpr char kQuit[] = "&Quit";
constexpr char kEdit[] = "&Edit";
constexpr char kUndo[] = "&Undo";
constexpr char kRedo[] = "&Redo";
constexpr char kUndoStep[] = "&Undo %1";
constexpr char kRedoStep[] = "&Redo %1";
constexpr char kSwapSides[] = "&Swap Sides";
constexpr char kView[] = "&View";
constexpr char kWebLinks[] = "&Web Links";
constexpr char kCampaign[] = "&Velmoor Campaign";
const std::string kSystem = titled("&", " System");
constexpr char kSibling[] = "&Quillkeep - Software for 3rd edition RPG";
constexpr char kDownloadSibling[] = "Download &Quillkeep";
constexpr char kHelp[] = "&Help";
constexpr char kHelpContents[] = "&Help Contents";
constexpr char kAbout[] = "&About";

constexpr char kLoadShortcut[] = "Ctrl+L";
constexpr char kSaveShortcut[] = "Ctrl+S";
constexpr char kUndoShortcut[] = "Ctrl+Z";
constexpr char kRedoShortcut[] = "Ctrl+Shift+Z";
constexpr char kRedoOtherShortcut[] = "Ctrl+Y";

MenuItem webItem(MainForm& form, std::int16_t index, std::string_view caption) {
    // Stays empty for the separator, which has nothing to run.
    Handler open;
    if (caption != kMenuSeparator) {
        // The index is copied into the handler because this parameter is long gone when the item
        // is clicked.
        open = [&form, index] { mnuWeb_Click(form, index); };
    }
    return {"mnuWeb(" + std::to_string(index) + ")", std::string(caption), {}, std::move(open)};
}

// "&Undo Load Side A"; the verb alone, greyed, when there is no step.
MenuItemState stepState(const char* verb, const char* verbAndStep, const std::optional<std::string>& step) {
    if (!step) {
        return {verb, false};
    }
    return {lookUpComposed(textContext::kMenu, verbAndStep, {*step}), true};
}

Menu editMenu(UndoSteps& steps, Handler swapSides) {
    MenuItem undo{"mnuUndo", kUndo, {kUndoShortcut}, [&steps] { steps.undo(); }};
    // state() prefers follow to the fixed caption, so the wording and the greying both come from
    // the history at the moment of asking and cannot drift apart.
    undo.follow = [&steps] { return stepState(kUndo, kUndoStep, steps.undoStep()); };
    // The order of the shortcuts matters: the menu shows the first, Ctrl+Shift+Z, while Ctrl+Y is
    // the further one.
    MenuItem redo{"mnuRedo", kRedo, {kRedoShortcut, kRedoOtherShortcut}, [&steps] { steps.redo(); }};
    redo.follow = [&steps] { return stepState(kRedo, kRedoStep, steps.redoStep()); };
    MenuItem swap{"mnuSwapSides", kSwapSides, {}, std::move(swapSides)};
    return {"mnuEdit", kEdit, {std::move(undo), std::move(redo), std::move(swap)}};
}

Menu viewMenu(std::function<void(const ToolWindow&)> show) {
    Menu view{"mnuView", kView, {}};
    for (const ToolWindow& tool : toolWindows()) {
        // Every item gets its own copy of show, as all of them need it. Keeping a reference to
        // tool is sound because toolWindows() spans a table with static storage, not a temporary
        // list.
        view.items.push_back(
            {std::string(tool.name), std::string(tool.caption), {std::string(tool.shortcut)}, [show, &tool] {
                 show(tool);
             }});
    }
    return view;
}

}  // namespace

std::vector<Menu> buildMainMenu(MainForm& form, WindowCommands window, UndoSteps& steps) {
    MenuItem recent{"mnuOpenRecent", kOpenRecent, {}, {}};
    recent.submenu = true;
    MenuItem reopen{"mnuReopenLastSession", kReopenLastSession, {}, std::move(window.reopenLastSession)};
    // A window that supplies no lastSessionAvailable gets a greyed item: the function is tested
    // before the call, since calling an empty std::function throws.
    reopen.follow = [available = std::move(window.lastSessionAvailable)] {
        return MenuItemState{kReopenLastSession, available && available()};
    };
    std::vector<Menu> menus;
    // window was taken by value, so its handlers are moved into the items. Each one serves a
    // single item and must not be used again further down.
    menus.push_back({"mnuFile",
                     kFile,
                     {
                         {"mnuLoad", kLoad, {kLoadShortcut}, [&form] { mnuLoad_Click(form); }},
                         std::move(recent),
                         std::move(reopen),
                         {"mnuSave", kSave, {kSaveShortcut}, [&form] { mnuSave_Click(form); }},
                         {"mnuOpenBattle", kOpenBattle, {}, std::move(window.openBattle)},
                         {"mnuSaveBattleAs", kSaveBattleAs, {}, std::move(window.saveBattleAs)},
                         {"mnuQuit", kQuit, {}, std::move(window.close)},
                     }});
    menus.push_back(editMenu(steps, std::move(window.swapSides)));
    menus.push_back(viewMenu(std::move(window.showToolWindow)));
    // The list order is the order on screen, while the index picks the page, so an item can be
    // moved here without being renumbered.
    menus.push_back({"mnuWebLinks",
                     kWebLinks,
                     {
                         webItem(form, kCampaignLink, kCampaign),
                         webItem(form, kSystemLink, kSystem),
                         webItem(form, kWebLinkSeparator, kMenuSeparator),
                         webItem(form, kSiblingLink, kSibling),
                         webItem(form, kSiblingDownloadLink, kDownloadSibling),
                     }});
    menus.push_back({"mnuHelp",
                     kHelp,
                     {
                         {"mnuHelpContents", kHelpContents, {}, [&form] { mnuHelpContents_Click(form); }},
                         {"mnuAbout", kAbout, {}, std::move(window.showAbout)},
                     }});
    return menus;
}

// Through the button, so that whatever listens to Load hears the menu too.
void mnuLoad_Click(MainForm& form) {
    form.cmdLoadArmy.click();
}

void mnuSave_Click(MainForm& form) {
    // Runs the save command's function directly, where mnuLoad_Click goes through its button.
    cmdSaveArmy_Click(form);
}

void mnuHelpContents_Click(MainForm& form) {
    form.help.showHelpContents();
}

}  // namespace haldrim
