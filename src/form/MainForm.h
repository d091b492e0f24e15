#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/BattleVariables.h"
#include "form/Controls.h"
#include "form/FormControls.h"
#include "form/Platform.h"

#include "core/ArmyRecord.h"
#include "core/Listeners.h"
#include "core/NumberText.h"
#include "core/Random.h"
#include "core/Result.h"

namespace haldrim {

inline constexpr int kOptionCount = 47;   // opt(0) to opt(46)
inline constexpr int kCategoryCount = 8;  // cmbOpt(0) to cmbOpt(7)
inline constexpr int kEquipment = 1;      // the category with a note above its options
inline constexpr int kExperience = 6;     // the category whose frame holds the level
inline constexpr int kLossRows = 16;      // Side A 0..7, Side B 8..15
inline constexpr int kTabSideA = 1;
inline constexpr int kTabSideB = 2;
inline constexpr int kTabCombat = 3;
// The name of every label made by addLabel, which holds a fixed caption.
inline constexpr char kStaticLabelName[] = "label";

// The main window without any toolkit: every stateful control, the form's
// variables (the battle's among them) and the three army records. Handlers
// are attached by the layers above; this class only owns state.
//
// Each control is made by its member's declaration, in the order they stand
// here: its name and first text, the container it joins (each after its
// container) and, when made keptIn(...), its place in its tab's state.
class MainForm : public BattleVariables, public FormControls {
public:
    MainForm(PlatformParts platform, RandomSource& random);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    Dialogs& dialogs;
    HelpViewer& help;
    Surroundings& surroundings;
    RunProgress& progress;
    ProgramEnd& programEnd;
    RandomSource& random;
    NumberLocale locale;  // read from the surroundings once, at creation
    Armies armies;

    // -1 while CurArmy_Update fills the army tab.
    std::int16_t InsideUpdate = 0;
    // True while Roll All rolls both sides, whose victor's roll then sets
    // every figure that the loser's percentage would refresh on the way.
    bool rollingAll = false;

    // The file name the shared file dialog holds between commands.
    std::string CommonDialogFileName;
    // Told the path of each army file loaded, once its army shows, and of each saved.
    Listeners<const std::string&> onArmyLoaded;
    Listeners<const std::string&> onArmySaved;
    // Told after each press of Simulate: the battles fought and the report shown.
    Listeners<std::int32_t, const std::string&> onSimulated;
    // Told after a user's edit went into a control and its handler ran: the
    // window's binder tells them, never a handler, so a chain costs them nothing.
    Listeners<const Control&> onUserEdit;
    // Told when the user moves the focus to a control: the binder tells them.
    Listeners<const Control&> onUserFocus;

    // The catalogue start-up reads; empty: the one beside the program, else
    // in its installed data folder.
    std::string CataloguePath;

    // A failed step of a file command, set by the file commands, shown and
    // cleared by ShowError; number 0: none pending.
    Failure pendingFailure;

    // The window's own tab strip and its two pages.
    Member<TabStripControl> TabStrip{onWindow(), "TabStrip"};
    Member<Frame> FrameArmy{onWindow(), "FrameArmy", "", false};
    Member<Frame> FrameCombat{onWindow(), "FrameCombat", "", false};

    // Army tab; its state is ArmyTabState.
    Member<TextBox> txtArmyName{keptIn(FrameArmy), "txtArmyName"};
    Member<Frame> FrameUnits{in(FrameArmy), "FrameUnits"};
    std::array<Member<TextBox>, kUnitRows> txtUnitType =
        members<TextBox, kUnitRows>(keptIn(FrameUnits), "txtUnitType");
    std::array<Member<TextBox>, kUnitRows> txtUnitNum =
        members<TextBox, kUnitRows>(keptIn(FrameUnits), "txtUnitNum");
    std::array<Member<Frame>, kCategoryCount> FrameCategory =
        members<Frame, kCategoryCount>(in(FrameArmy), "FrameCategory");
    std::array<OptionGroup, kCategoryCount> optGroup;
    // Indices 30 to 38 have no button and stay empty.
    std::array<std::unique_ptr<OptionButton>, kOptionCount> opt = makeOptionButtons();
    // Each lies over the empty end of its frame's first option, so it comes after them.
    std::array<Member<ComboBox>, kCategoryCount> cmbOpt = members<ComboBox, kCategoryCount>(
        [this](std::size_t c) { return keptIn(FrameCategory[c]); }, "cmbOpt", "0");
    Member<ComboBox> cmbLevel{keptIn(FrameCategory[kExperience]), "cmbLevel", "1"};
    Member<Label> lblOtherLevel{keptIn(FrameCategory[kExperience]), "lblOtherLevel", "0"};
    Member<Label> lblLevelBonus{keptIn(FrameCategory[kExperience]), "lblLevelBonus", "+0"};
    Member<Label> lblRatio{keptIn(FrameArmy), "lblRatio", "1:1"};
    Member<Label> lblRatioBonus{keptIn(FrameArmy), "lblRatioBonus", "+0"};
    Member<TextBox> txtTotal{keptIn(FrameArmy), "txtTotal", "0"};      // the army's total modifier
    Member<TextBox> txtTotalNo{keptIn(FrameArmy), "txtTotalNo", "0"};  // its total number of soldiers
    Member<CommandButton> cmdLoadArmy{in(FrameArmy), "cmdLoadArmy"};
    Member<CommandButton> cmdSaveArmy{in(FrameArmy), "cmdSaveArmy"};
    Member<Frame> FrameMisc{in(FrameArmy), "FrameMisc"};
    // Element 0 of each is the invisible template row; rows are added at start-up.
    std::vector<std::unique_ptr<CheckBox>> chkMisc;
    std::vector<std::unique_ptr<ComboBox>> cmbMisc;

    // Combat tab; its state is CombatState.
    std::array<Member<TextBox>, 2> txtTotalMod = members<TextBox, 2>(keptIn(FrameCombat), "txtTotalMod", "0");
    Member<Frame> FrameRollBattle{in(FrameCombat), "FrameRollBattle"};
    std::array<Member<CommandButton>, 2> cmdRoll = members<CommandButton, 2>(in(FrameRollBattle), "cmdRoll");
    std::array<Member<TextBox>, 2> txtResult = members<TextBox, 2>(keptIn(FrameRollBattle), "txtResult", "0");
    Member<Label> lblWinner{keptIn(FrameRollBattle), "lblWinner", " Side A "};
    Member<Label> lblWinBy{keptIn(FrameRollBattle), "lblWinBy", "0"};  // the margin
    Member<CommandButton> cmdRollAll{in(FrameRollBattle), "cmdRollAll"};
    Member<Frame> FrameDescription{in(FrameCombat), "FrameDescription"};
    Member<RichTextBox> txtBattleResults{keptIn(FrameDescription), "txtBattleResults"};
    Member<RichTextBox> txtVictorDesc{keptIn(FrameDescription), "txtVictorDesc"};
    // "Apply Casualties": the victor's rolls and both sides' losses.
    Member<Frame> Frame7{in(FrameCombat), "Frame7"};
    Member<TextBox> txtLoserCasualty{keptIn(Frame7), "txtLoserCasualty", "0"};
    Member<TextBox> txtVictorCasRoll{keptIn(Frame7), "txtVictorCasRoll", "0"};
    Member<CommandButton> cmdRollCasualty{in(Frame7), "cmdRollCasualty"};
    Member<TextBox> txtCasRollBonus{keptIn(Frame7), "txtCasRollBonus", "0"};
    Member<CheckBox> chkPlus5{keptIn(Frame7), "chkPlus5"};
    Member<CheckBox> chkMinus5{keptIn(Frame7), "chkMinus5"};
    Member<Label> lblCasRange{keptIn(Frame7), "lblCasRange", "0 to 0"};
    Member<CommandButton> cmdRollVictorCas{in(Frame7), "cmdRollVictorCas"};
    // The victor's share of the loser's percentage.
    Member<TextBox> txtVictorCasPercent{keptIn(Frame7), "txtVictorCasPercent", "0"};
    Member<Label> lblLoserPercent{keptIn(Frame7), "lblLoserPercent", "0%"};
    Member<TextBox> txtVictorCas{keptIn(Frame7), "txtVictorCas", "0"};  // the victor's own percentage
    Member<Frame> frmSideA{in(Frame7), "frmSideA"};                     // "Side A": its eight loss rows
    Member<Frame> Frame8{in(Frame7), "Frame8"};                         // "Side B": its eight loss rows
    // The loss rows, Side A's 0 to 7 and Side B's 8 to 15: unit name, head count ("Had:"), losses.
    std::array<Member<TextBox>, kLossRows> txtAName = members<TextBox, kLossRows>(
        [this](std::size_t row) { return keptIn(sideFrameOfRow(row)); }, "txtAName");
    std::array<Member<TextBox>, kLossRows> txtANum = members<TextBox, kLossRows>(
        [this](std::size_t row) { return keptIn(sideFrameOfRow(row)); }, "txtANum", "0");
    std::array<Member<TextBox>, kLossRows> txtLoses = members<TextBox, kLossRows>(
        [this](std::size_t row) { return keptIn(sideFrameOfRow(row)); }, "txtLoses", "0");
    std::array<Member<CommandButton>, 2> cmdApplyCasualties = members<CommandButton, 2>(
        [this](std::size_t side) { return in(sideFrameOfRow(kUnitRows * side)); }, "cmdApplyCasualties");
    Member<CommandButton> cmdSimulate{in(FrameCombat), "cmdSimulate"};

    // A control that holds no state of its own, kept by the form.
    template <typename T>
    T& addStatic(std::unique_ptr<T> control, Control& parent, const Rect& geometry) {
        control->setGeometry(geometry);
        T& result = *control;
        m_staticControls.push_back(std::move(control));
        add(result, &parent);
        return result;
    }
    Label& addLabel(Control& parent, std::string caption, const Rect& geometry);

    // Creates misc row n (n = chkMisc.size()) as a copy of the template row.
    std::pair<CheckBox*, ComboBox*> addMiscRow();

    // Passes a user's edit of control, already made, on to onUserEdit.
    void tellUserEdit(const Control& control) const { onUserEdit.tell(control); }

    void tellUserFocus(const Control& control) const { onUserFocus.tell(control); }

    // The selected tab: 1 Side A, 2 Side B, 3 the combat tab.
    int selectedTab() const { return TabStrip.selectedIndex(); }

    // The combat tab's controls as the form made them, before any battle.
    const ControlStates& combatAtStart() const { return m_combatAtStart; }

private:
    std::array<std::unique_ptr<OptionButton>, kOptionCount> makeOptionButtons();
    Frame& sideFrameOfRow(std::size_t row) { return row < kUnitRows ? frmSideA : Frame8; }

    std::vector<std::unique_ptr<Control>> m_staticControls;
    // Taken last, once every control of the tab is made.
    ControlStates m_combatAtStart = takeStates(statefulIn(FrameCombat));
};

}  // namespace haldrim
