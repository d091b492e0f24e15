#include "ui/MainMenu.h"

#include <cstdint>
#include <utility>

#include "core/MainForm.h"
#include "files/ArmyFileCommands.h"
#include "ui/WebLinks.h"

namespace haldrim {

namespace {

constexpr char kFile[] = "&File";
constexpr char kLoad[] = "&Load";
constexpr char kSave[] = "&Save";
constexpr char kQuit[] = "&Quit";
constexpr char kWebLinks[] = "&Web Links";
constexpr char kCampaign[] = "&Velmoor Campaign";
constexpr char kSystem[] = "&Haldrim System";
constexpr char kSibling[] = "&Quillkeep - Software for 3rd edition RPG";
constexpr char kDownloadSibling[] = "Download &Quillkeep";
constexpr char kHelp[] = "&Help";
constexpr char kHelpContents[] = "&Help Contents";
constexpr char kAbout[] = "&About";

constexpr char kLoadShortcut[] = "Ctrl+L";
constexpr char kSaveShortcut[] = "Ctrl+S";

MenuItem webItem(MainForm& form, std::int16_t index, const char* caption) {
    Handler open;
    if (caption != std::string_view(kMenuSeparator)) {
        open = [&form, index] { mnuWeb_Click(form, index); };
    }
    return {"mnuWeb(" + std::to_string(index) + ")", caption, {}, std::move(open)};
}

}  // namespace

std::vector<Menu> buildMainMenu(MainForm& form, WindowCommands window) {
    std::vector<Menu> menus;
    menus.push_back({"mnuFile",
                     kFile,
                     {
                         {"mnuLoad", kLoad, kLoadShortcut, [&form] { mnuLoad_Click(form); }},
                         {"mnuSave", kSave, kSaveShortcut, [&form] { mnuSave_Click(form); }},
                         {"mnuQuit", kQuit, {}, std::move(window.close)},
                     }});
    menus.push_back({"mnuWebLinks",
                     kWebLinks,
                     {
                         webItem(form, 1, kCampaign),
                         webItem(form, 3, kSystem),
                         webItem(form, 5, kMenuSeparator),
                         webItem(form, 7, kSibling),
                         webItem(form, 9, kDownloadSibling),
                     }});
    menus.push_back({"mnuHelp",
                     kHelp,
                     {
                         {"mnuHelpContents", kHelpContents, {}, [&form] { mnuHelpContents_Click(form); }},
                         {"mnuAbout", kAbout, {}, std::move(window.showAbout)},
                     }});
    return menus;
}

void mnuLoad_Click(MainForm& form) {
    cmdLoadArmy_Click(form);
}

void mnuSave_Click(MainForm& form) {
    cmdSaveArmy_Click(form);
}

void mnuHelpContents_Click(MainForm& form) {
    form.platform.showHelpContents();
}

}  // namespace haldrim
