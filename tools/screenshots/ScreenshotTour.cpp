/*
 * Drives the real windows through a fixed tour and saves a PNG at each stop. The sample armies are
 * filled in first, since the army tabs, the battles and the later windows are shown with them in
 * place. The order matters: the combat tab must be selected when Save is triggered, and battles
 * are rolled before the log is opened. Each result is folded into one flag, so a picture that
 * fails does not stop the tour but does change the exit code.
 */
#include "ScreenshotTour.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QPixmap>
#include <QSpinBox>
#include <QTimer>
#include <array>
#include <string_view>

#include "form/MainForm.h"
#include "gui/AboutDialog.h"
#include "gui/AdviceTables.h"
#include "gui/BattleLogWindow.h"
#include "gui/CampaignWindow.h"
#include "gui/FormBinder.h"
#include "gui/HelpWindow.h"
#include "gui/MainWindow.h"
#include "gui/OddsWindow.h"
#include "gui/QtPlatform.h"
#include "gui/ToolWindowOwner.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

namespace haldrim {

namespace {

struct Unit {
    std::string_view type;
    std::string_view count;
};

struct SampleArmy {
    int tab;
    std::string_view name;
    std::array<Unit, 3> units;
    std::array<int, 6> options;  // indexes of the option buttons to select
    std::string_view level;
    int miscRow;  // a catalogue row to check, 0 for none
};

constexpr std::array kSamples{
    SampleArmy{kTabSideA,
               "Iron Legion",
               {{{"Heavy infantry", "400"}, {"Crossbowmen", "150"}, {"Knights", "60"}}},
               {2, 6, 10, 14, 23, 26},
               "3",
               1},
    SampleArmy{kTabSideB,
               "Marsh Raiders",
               {{{"Spearmen", "500"}, {"Skirmishers", "250"}, {"Wolf riders", "90"}}},
               {1, 5, 8, 13, 22, 25},
               "2",
               2},
};

constexpr int kHelpTopicShown = 1100;
constexpr int kCampaignsShown = 2000;
// The least time the event loop runs before each picture, in milliseconds.
constexpr int kSettleMs = 200;

// Types the armies in as a user would, through the controls.
void fillSamples(MainForm& form) {
    for (const SampleArmy& army : kSamples) {
        // Both armies go through the same controls, so the tab has to be selected before anything
        // is typed.
        form.TabStrip.select(army.tab);
        form.txtArmyName.setText(army.name);
        for (std::size_t row = 0; row < army.units.size(); ++row) {
            form.txtUnitType[row].setText(army.units[row].type);
            form.txtUnitNum[row].setText(army.units[row].count);
        }
        for (const int option : army.options) {
            form.opt[static_cast<std::size_t>(option)]->setSelected(true);
        }
        form.cmbLevel.setText(army.level);
        // The catalogue may have fewer rows than the sample asks for; such a row is left
        // unchecked. Testing for a positive row first also keeps the cast from turning a negative
        // number into a huge one.
        if (army.miscRow > 0 && static_cast<std::size_t>(army.miscRow) < form.chkMisc.size()) {
            form.chkMisc[static_cast<std::size_t>(army.miscRow)]->setChecked(true);
        }
    }
}

// Runs the event loop before it grabs the widget, so timers fire and closed windows may be deleted
// during the call. Pointers to other windows may not outlive it. The format follows from the
// ending of the name, and false means that the file was not written.
bool save(QWidget& widget, const QDir& folder, const char* name) {
    // Charts lay their axes out over a few passes of the event loop.
    QElapsedTimer settling;
    settling.start();
    // processEvents returns as soon as nothing is pending, so a single call could end long before
    // the time is up.
    while (settling.elapsed() < kSettleMs) {
        QApplication::processEvents(QEventLoop::AllEvents, kSettleMs);
    }
    return widget.grab().save(folder.filePath(QString::fromLatin1(name)));
}

}  // namespace

int takeScreenshots(Program& program, MainWindow& window, QtPlatform& platform, const QString& folder) {
    const QDir target(folder);
    // Creates the folder along with its missing parents; when that fails, nothing has been filled
    // in or rolled yet.
    if (!target.mkpath(QStringLiteral("."))) {
        return 1;
    }
    MainForm& form = program.form();
    fillSamples(form);
    bool saved = true;
    const std::array<std::pair<int, const char*>, 2> armyTabs{
        {{kTabSideA, "army-side-a.png"}, {kTabSideB, "army-side-b.png"}}};
    for (const auto& [tab, name] : armyTabs) {
        form.TabStrip.select(tab);
        window.binder().flush();
        // save stands before && so that it still runs after an earlier failure; the other way
        // round, one lost picture would skip the rest.
        saved = save(window, target, name) && saved;
    }
    form.TabStrip.select(kTabCombat);
    form.cmdRollAll.click();
    window.binder().flush();
    saved = save(window, target, "run-combat.png") && saved;

    // Save on the combat tab only warns: a message box, taken while it waits.
    bool messageSaved = false;
    // Queued before the trigger because a modal box holds up the caller until it is closed. The
    // timer fires in the box's own event loop, takes the picture and rejects the box, which lets
    // trigger return.
    QTimer::singleShot(0, [&target, &messageSaved] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            messageSaved = save(*box, target, "message.png");
            box->reject();
        }
    });
    window.menus().action("mnuSave")->trigger();
    // Read only after trigger has returned. It is still false when no dialog was active as the
    // timer fired, and the tour then reports failure.
    saved = messageSaved && saved;

    OddsWindow& odds = window.toolWindows().show<OddsWindow>("mnuOdds");
    saved = save(odds, target, "odds.png") && saved;
    // The advice tab is brought to the front first, then only the advice part is grabbed instead
    // of the whole window.
    odds.showAdviceTab();
    odds.advice().setCurrentIndex(1);
    saved = save(odds.advice(), target, "advice.png") && saved;
    odds.close();
    CampaignWindow& campaign = window.toolWindows().show<CampaignWindow>("mnuCampaignForecast");
    campaign.campaigns().setValue(kCampaignsShown);
    campaign.run();
    saved = save(campaign, target, "campaign.png") && saved;
    campaign.close();

    // A few more battles, one of them with its losses applied, for the log.
    form.cmdRollAll.click();
    form.cmdApplyCasualties[0].click();
    form.cmdApplyCasualties[1].click();
    form.cmdRollAll.click();
    BattleLogWindow& log = window.toolWindows().show<BattleLogWindow>("mnuBattleLog");
    // Rows count from 0, so this selects the second entry of the list.
    log.entryList().setCurrentRow(1);
    saved = save(log, target, "battle-log.png") && saved;
    log.close();

    window.menus().aboutBox().mnuAbout_Click();
    // Found before any picture: saving runs the event loop, which deletes closed windows.
    AboutDialog* shownAbout = nullptr;
    // The click hands back no window, so the box is picked from the top-level widgets by its type
    // and by being visible.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* about = qobject_cast<AboutDialog*>(widget); about != nullptr && about->isVisible()) {
            shownAbout = about;
        }
    }
    if (shownAbout != nullptr) {
        saved = save(*shownAbout, target, "about.png") && saved;
    }
    platform.showHelpTopic(kHelpTopicShown);
    // The null test comes first because the window is dereferenced next; without a help window the
    // tour counts as failed.
    saved = platform.helpWindow() != nullptr && save(*platform.helpWindow(), target, "help.png") && saved;
    return saved ? 0 : 1;
}

}  // namespace haldrim
