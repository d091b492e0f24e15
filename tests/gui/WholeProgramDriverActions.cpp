// The user's actions the driver picks from, each with its weight and the tab
// its widgets are on.

#include <QAbstractItemView>
#include <QAction>
#include <QKeySequence>
#include <array>
#include <string>
#include <vector>

#include "WholeProgramDriver.h"

#include "army/EditingCycle.h"
#include "core/NumberText.h"

namespace haldrim::test {

// Each entry plays its action through the widgets, tells the tracker what the victor's figures
// should now follow, and returns a description for the report. The lambdas hold a reference to the
// form, so the list must not outlive it.
std::vector<WholeProgramDriver::Action> WholeProgramDriver::actions() {
    MainForm& f = form();
    return {
        {6, Where::ArmyTab,
         [this, &f] {
             const int row = pick(0, kUnitRows - 1);
             // The upper bound is drawn first: half the counts stay within 500, a quarter within
             // 5000 and a quarter reach up to 1999999999, which still fits a 32-bit integer and
             // lies below kNumberLimit.
             constexpr std::array<int, 4> kLargest{500, 500, 5000, 1999999999};
             const std::string count =
                 std::to_string(pick(0, kLargest[static_cast<std::size_t>(pick(0, 3))]));
             type(f.txtUnitNum[static_cast<std::size_t>(row)], count);
             return "type " + count + " soldiers in row " + std::to_string(row);
         }},
        {5, Where::ArmyTab,
         [this, &f] {
             // One draw in six types a level with a decimal, written with the user's separator:
             // "2,5" for an even seed. The others are whole levels from 0 to 14.
             const std::string level =
                 pick(0, 5) == 0 ? "2" + locale.decimalSeparator + "5" : std::to_string(pick(0, 14));
             type(f.cmbLevel, level);
             return "type level " + level;
         }},
        {4, Where::ArmyTab,
         [this] {
             // pickOf needs at least one item, since an empty vector would give pick the range 0
             // to -1; this relies on the army tab showing a combo box.
             const Control& box = *pickOf(visible(comboBoxes()));
             const int number = pick(-2, 5);
             const std::string value = pick(0, 1) == 0 ? SignedText(number) : decimalText(number);
             type(box, value);
             return "type " + value + " into " + box.name();
         }},
        {4, Where::ArmyTab,
         [this] {
             std::vector<const Control*> listed;
             for (const Control* combo : visible(comboBoxes())) {
                 // A combo box with an empty list is left out, because count() - 1 would be -1 as
                 // the upper bound of the pick below.
                 if (static_cast<QComboBox*>(widgetOf(*combo))->count() > 0) {
                     listed.push_back(combo);
                 }
             }
             const Control& control = *pickOf(listed);
             auto* box = static_cast<QComboBox*>(widgetOf(control));
             const int index = pick(0, box->count() - 1);
             box->showPopup();
             QAbstractItemView* list = box->view();
             // This only moves the highlight in the open list; the Return key is what chooses the
             // item, as it would for a user.
             list->setCurrentIndex(box->model()->index(index, 0));
             QTest::keyClick(list, Qt::Key_Return);
             regainActivation();
             return "pick item " + std::to_string(index) + " from the list of " + control.name();
         }},
        {3, Where::ArmyTab,
         [this] {
             const Control& control = *pickOf(visible(comboBoxes()));
             // The click gives the box the focus, and press() sends its key to whichever widget
             // has it.
             click(lineOf(widgetOf(control)));
             const bool down = pick(0, 1) == 0;
             press(down ? Qt::Key_Down : Qt::Key_Up);
             return std::string(down ? "Down" : "Up") + " in " + control.name();
         }},
        {5, Where::ArmyTab,
         [this, &f] {
             std::vector<const OptionButton*> options;
             for (const auto& option : f.opt) {
                 // Some places of the array may be null, and visible() dereferences each pointer
                 // it is given.
                 if (option) {
                     options.push_back(option.get());
                 }
             }
             const Control& option = *pickOf(visible(options));
             click(widgetOf(option));
             return "click " + option.name();
         }},
        {3, Where::ArmyTab,
         [this, &f] {
             std::vector<const CheckBox*> checks;
             for (std::size_t i = 1; i < f.chkMisc.size(); ++i) {
                 checks.push_back(f.chkMisc[i].get());
             }
             const Control& check = *pickOf(visible(checks));
             click(widgetOf(check));
             return "click " + check.name();
         }},
        {3, Where::ArmyTab,
         [this, &f] {
             const std::size_t file = static_cast<std::size_t>(pick(0, static_cast<int>(files.size()) - 1));
             // The answer is queued before the click that opens the dialog. SetUp filled files in
             // the order of kPreparedArmies, so one index gives both the path and the name.
             platform.fileDialogAnswers.push_back(files[file]);
             return clickUndoable(f.cmdLoadArmy, std::string("load ") + kPreparedArmies[file].name);
         }},
        {6, Where::CombatTab,
         [this, &f] {
             click(widgetOf(f.cmdRollAll));
             // Must come before drawnShare(): it marks the results as read, and until then
             // outcomeOf() would give the start-up outcome instead of the one rolled.
             tracker.resultsShown(shownBattle().outcome(), f.armies);
             drawnShare();
             return std::string("Roll All");
         }},
        {4, Where::CombatTab,
         [this, &f] {
             const int side = pick(0, 1);
             click(widgetOf(f.cmdRoll[static_cast<std::size_t>(side)]));
             // No share is recorded here. If Side A led 12 to 7 and now shows 9, the margin goes
             // from 5 to 2, the old share is dropped and the start-up texts are expected; an
             // unchanged outcome keeps its share.
             tracker.resultsShown(shownBattle().outcome(), f.armies);
             return "Roll For " + std::string(kSideNames[static_cast<std::size_t>(side)]);
         }},
        {5, Where::CombatTab, [this] { return typeResult(pick(0, 1)); }},
        {3, Where::CombatTab,
         [this, &f] {
             click(widgetOf(f.cmdRollCasualty));
             // Outside a tie the tracker ignores this roll, so the share it already holds must
             // still be the one shown.
             tracker.victorDieRolled(shownBattle().outcome(), f.armies);
             return std::string("roll the victor's casualties");
         }},
        {3, Where::CombatTab,
         [this, &f] {
             click(widgetOf(f.cmdRollVictorCas));
             drawnShare();
             return std::string("roll the victor's share");
         }},
        {3, Where::CombatTab,
         [this, &f] {
             // Goes beyond 100 on purpose of range: with a loser's percentage of 60, a share of
             // 150 must show 90.0. A typed share is not held to the range shown, as a drawn one
             // is.
             const std::string share = std::to_string(pick(0, 150));
             type(f.txtVictorCasPercent, share);
             tracker.shareDrawn(tracker.outcomeOf(shownBattle()), SafeInt(share), f.armies);
             return "type share " + share;
         }},
        {2, Where::CombatTab,
         [this, &f] {
             const std::string percent = std::to_string(pick(0, 100));
             type(f.txtLoserCasualty, percent);
             // The share stays and only the product changes: 33 typed against a share of 15 makes
             // 495 hundredths, shown as 5.0.
             tracker.loserTyped(tracker.outcomeOf(shownBattle()), SafeInt(percent), f.armies);
             return "type loser's percentage " + percent;
         }},
        {1, Where::CombatTab,
         [this, &f] {
             CheckBox& box = pick(0, 1) == 0 ? f.chkPlus5 : f.chkMinus5;
             // The tracker is told nothing, so the checks expect the victor's figures to stay as
             // they were.
             click(widgetOf(box));
             return "click " + box.name();
         }},
        {4, Where::CombatTab,
         [this, &f] {
             const int side = pick(0, 1);
             // The tracker keeps the units it counted earlier, so the victor's rows must go on
             // showing the losses of those units, not of the army as this click leaves it.
             return clickUndoable(
                 f.cmdApplyCasualties[static_cast<std::size_t>(side)],
                 "Apply Casualties to " + std::string(kSideNames[static_cast<std::size_t>(side)]));
         }},
        {1, Where::CombatTab,
         [this, &f] {
             const std::string battles = std::to_string(pick(5, 30));
             platform.inputAnswers.push_back(battles);
             const std::string what = clickUndoable(f.cmdSimulate, "simulate " + battles + " battles");
             // Told after the possible Undo and Redo, which must bring back the same model, so the
             // figures read are those the simulation left.
             tracker.resultsShown(shownBattle().outcome(), f.armies);
             drawnShare();
             return what;
         }},
        {6, Where::Anywhere, [this] { return clickTab(pick(kTabSideA, kTabCombat)); }},
        {3, Where::Anywhere,
         [this] {
             // With Shift held, Qt reports the Tab key as Backtab, hence the last combination.
             constexpr std::array<QKeyCombination, 4> kSwitches{
                 Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown, Qt::CTRL | Qt::Key_PageUp,
                 Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab};
             const QKeyCombination keys = kSwitches[static_cast<std::size_t>(pick(0, 3))];
             press(keys);
             return "press " + QKeySequence(keys).toString().toStdString();
         }},
        {3, Where::Anywhere,
         [this] {
             const bool back = pick(0, 1) == 0;
             press(back ? Qt::SHIFT | Qt::Key_Backtab : QKeyCombination(Qt::Key_Tab));
             return std::string(back ? "Shift+Tab" : "Tab");
         }},
        {3, Where::Anywhere,
         [this] {
             std::vector<const Control*> boxes;
             for (const Control* control : form().controls()) {
                 // Labels, buttons and lists that cannot be typed into have no line edit and drop
                 // out here, as does a control without a widget, since qobject_cast passes null
                 // through.
                 if (lineOf(widgetOf(*control)) != nullptr) {
                     boxes.push_back(control);
                 }
             }
             const Control& box = *pickOf(visible(boxes));
             click(lineOf(widgetOf(box)));
             return "click into " + box.name();
         }},
        {2, Where::Anywhere,
         [this, &f] {
             // A copy, because the swap changes the form's armies in place.
             const Armies before = f.armies;
             window->menus().action("mnuSwapSides")->trigger();
             settle();
             for (const std::size_t side : {0U, 1U}) {
                 // Compared crosswise: side 0 now with side 1 before. The rating figures are left
                 // to checkRatings().
                 if (!sameBesideRatings(f.armies.SideArmy[side], before.SideArmy[1 - side])) {
                     problems.push_back("Swap Sides did not give " + std::string(kSideNames[side]) +
                                        " the other side's army");
                 }
             }
             // After this the victor's units count as unknown, so its rows go unchecked until they
             // are worked out again; share and percentages are still checked.
             tracker.resync(shownBattle());
             return mayUndoAndRedo("Swap Sides");
         }},
        // The battle saved once, the first time, and opened again and again.
        {2, Where::Anywhere,
         [this, &f] {
             const std::string battle = folder.file("driver.hbattle");
             if (!savedBattle) {
                 platform.fileDialogAnswers.push_back(battle);
                 window->menus().action("mnuSaveBattleAs")->trigger();
                 settle();
                 // Kept as the reference for each later opening, however far the run has moved on
                 // since.
                 savedBattle = SavedBattle{{sideArmyNow(f, 0), sideArmyNow(f, 1)},
                                           program->journal().log().entries().size()};
             }
             const std::size_t entries = program->journal().log().entries().size();
             platform.fileDialogAnswers.push_back(battle);
             window->menus().action("mnuOpenBattle")->trigger();
             settle();
             for (const std::size_t side : {0U, 1U}) {
                 if (!sameBesideRatings(f.armies.SideArmy[side], savedBattle->armies[side])) {
                     problems.push_back("Open Battle did not give " + std::string(kSideNames[side]) +
                                        " the army saved");
                 }
             }
             // Opening adds to the log instead of replacing it: with 3 entries saved and 5 in the
             // run, 8 must follow.
             if (program->journal().log().entries().size() != entries + savedBattle->entries) {
                 problems.push_back("Open Battle did not add the saved battle's log to the run's");
             }
             tracker.resync(shownBattle());
             return mayUndoAndRedo("Open Battle");
         }},
        {2, Where::Anywhere,
         [this] {
             window->menus().action("mnuUndo")->trigger();
             settle();
             // The step taken back may be one of many kinds, so the tracker starts again from the
             // texts now shown.
             tracker.resync(shownBattle());
             return std::string("Undo");
         }},
        {1, Where::Anywhere,
         [this] {
             window->menus().action("mnuRedo")->trigger();
             settle();
             tracker.resync(shownBattle());
             return std::string("Redo");
         }},
    };
}

}  // namespace haldrim::test
