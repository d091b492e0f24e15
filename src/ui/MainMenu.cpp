#include "ui/MainMenu.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "form/MainForm.h"

#include "core/ProgramTitle.h"
#include "files/ArmyFileCommands.h"
#include "ui/WebLinks.h"

namespace haldrim {

namespace {

constexpr char kFile[] = "&File";
constexpr char kLoad[] = "&Load";
constexpr char kSave[] = "&Save";
constexpr char kQuit[] = "&Quit";
constexpr char kView[] = "&View";
constexpr char kOdds[] = "&Odds";
constexpr char kCampaignForecast[] = "&Campaign Forecast...";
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
constexpr char kOddsShortcut[] = "Ctrl+D";
constexpr char kCampaignForecastShortcut[] = "Ctrl+G";

MenuItem webItem(MainForm& form, std::int16_t index, std::string_view caption) {
    Handler open;
    if (caption != kMenuSeparator) {
        open = [&form, index] { mnuWeb_Click(form, index); };
    }
    return {"mnuWeb(" + std::to_string(index) + ")", std::string(caption), {}, std::move(open)};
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
    menus.push_back({"mnuView",
                     kView,
                     {
                         {"mnuOdds", kOdds, kOddsShortcut, std::move(window.showOdds)},
                         {"mnuCampaignForecast", kCampaignForecast, kCampaignForecastShortcut,
                          std::move(window.showCampaignForecast)},
                     }});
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
    cmdSaveArmy_Click(form);
}

void mnuHelpContents_Click(MainForm& form) {
    form.help.showHelpContents();
}

}  // namespace haldrim
