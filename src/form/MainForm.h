#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "form/BattleVariables.h"
#include "form/Controls.h"
#include "form/Platform.h"

#include "core/ArmyRecord.h"
#include "core/NumberText.h"
#include "core/Random.h"

namespace haldrim {

namespace detail {

template <typename T, std::size_t... I>
std::array<T, sizeof...(I)> makeControlArray(const char* name, std::index_sequence<I...> /*unused*/) {
    return {T(std::string(name) + "(" + std::to_string(I) + ")")...};
}

}  // namespace detail

template <typename T, std::size_t N>
std::array<T, N> makeControlArray(const char* name) {
    return detail::makeControlArray<T>(name, std::make_index_sequence<N>{});
}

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

// A failed step of a file command, kept until the error report shows it.
struct PendingFailure {
    std::int32_t number = 0;  // 0: none pending
    std::string description;
};

// The main window without any toolkit: every stateful control, the form's
// variables (the battle's among them) and the three army records. Handlers
// are attached by the layers above; this class only owns state.
class MainForm : public BattleVariables {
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
    // Told of each army file loaded or saved, for the window's recent list.
    std::function<void(const std::string& path)> onArmyFileUsed;
    // Told after a user's edit went into a control and its handler ran: the
    // window's binder calls it, never a handler, so a chain costs it nothing.
    std::function<void(const Control& control)> onUserEdit;
    // Told when the user moves the focus to a control: the binder calls it.
    std::function<void(const Control& control)> onUserFocus;

    // The catalogue start-up reads; empty: the one beside the program, else
    // in its installed data folder.
    std::string CataloguePath;

    // Set by the file commands, shown and cleared by ShowError.
    PendingFailure pendingFailure;

    // The window's own tab strip and its two pages.
    TabStripControl TabStrip{"TabStrip"};
    Frame FrameArmy{"FrameArmy", {}, false};
    Frame FrameCombat{"FrameCombat", {}, false};

    // Army tab.
    Frame FrameMisc{"FrameMisc"};
    Frame FrameUnits{"FrameUnits"};
    std::array<Frame, kCategoryCount> FrameCategory =
        makeControlArray<Frame, kCategoryCount>("FrameCategory");
    TextBox txtArmyName{"txtArmyName"};
    std::array<TextBox, kUnitRows> txtUnitType = makeControlArray<TextBox, kUnitRows>("txtUnitType");
    std::array<TextBox, kUnitRows> txtUnitNum = makeControlArray<TextBox, kUnitRows>("txtUnitNum");
    // Indices 30 to 38 have no button and stay empty.
    std::array<std::unique_ptr<OptionButton>, kOptionCount> opt;
    std::array<OptionGroup, kCategoryCount> optGroup;
    std::array<ComboBox, kCategoryCount> cmbOpt = makeControlArray<ComboBox, kCategoryCount>("cmbOpt");
    ComboBox cmbLevel{"cmbLevel", "1"};
    Label lblOtherLevel{"lblOtherLevel", "0"};
    Label lblLevelBonus{"lblLevelBonus", "+0"};
    Label lblRatio{"lblRatio", "1:1"};
    Label lblRatioBonus{"lblRatioBonus", "+0"};
    TextBox txtTotal{"txtTotal", "0"};      // the army's total modifier
    TextBox txtTotalNo{"txtTotalNo", "0"};  // its total number of soldiers
    CommandButton cmdLoadArmy{"cmdLoadArmy"};
    CommandButton cmdSaveArmy{"cmdSaveArmy"};
    // Element 0 of each is the invisible template row; rows are added at start-up.
    std::vector<std::unique_ptr<CheckBox>> chkMisc;
    std::vector<std::unique_ptr<ComboBox>> cmbMisc;

    // Combat tab.
    Frame FrameRollBattle{"FrameRollBattle"};
    Frame FrameDescription{"FrameDescription"};
    Frame Frame7{"Frame7"};      // "Apply Casualties": the victor's rolls and both sides' losses
    Frame frmSideA{"frmSideA"};  // "Side A": its eight loss rows
    Frame Frame8{"Frame8"};      // "Side B": its eight loss rows
    std::array<TextBox, 2> txtTotalMod = makeControlArray<TextBox, 2>("txtTotalMod");
    std::array<CommandButton, 2> cmdRoll = makeControlArray<CommandButton, 2>("cmdRoll");
    std::array<TextBox, 2> txtResult = makeControlArray<TextBox, 2>("txtResult");
    Label lblWinner{"lblWinner", " Side A "};
    Label lblWinBy{"lblWinBy", "0"};  // the margin
    CommandButton cmdRollAll{"cmdRollAll"};
    RichTextBox txtBattleResults{"txtBattleResults"};
    TextBox txtCasRollBonus{"txtCasRollBonus", "0"};
    TextBox txtLoserCasualty{"txtLoserCasualty", "0"};
    Label lblLoserPercent{"lblLoserPercent", "0%"};
    CheckBox chkPlus5{"chkPlus5"};
    CheckBox chkMinus5{"chkMinus5"};
    TextBox txtVictorCasRoll{"txtVictorCasRoll", "0"};
    CommandButton cmdRollCasualty{"cmdRollCasualty"};
    Label lblCasRange{"lblCasRange", "0 to 0"};
    CommandButton cmdRollVictorCas{"cmdRollVictorCas"};
    TextBox txtVictorCasPercent{"txtVictorCasPercent", "0"};  // the victor's share of the loser's percentage
    TextBox txtVictorCas{"txtVictorCas", "0"};                // the victor's own percentage
    RichTextBox txtVictorDesc{"txtVictorDesc"};
    // The loss rows, Side A's 0 to 7 and Side B's 8 to 15: unit name, head count ("Had:"), losses.
    std::array<TextBox, kLossRows> txtAName = makeControlArray<TextBox, kLossRows>("txtAName");
    std::array<TextBox, kLossRows> txtANum = makeControlArray<TextBox, kLossRows>("txtANum");
    std::array<TextBox, kLossRows> txtLoses = makeControlArray<TextBox, kLossRows>("txtLoses");
    std::array<CommandButton, 2> cmdApplyCasualties =
        makeControlArray<CommandButton, 2>("cmdApplyCasualties");
    CommandButton cmdSimulate{"cmdSimulate"};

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

    // Every control, containers before what they contain.
    const std::vector<Control*>& controls() const { return m_controls; }
    // A view that wants to hear of changes and of controls added later.
    void bind(ControlObserver* observer);

    // Passes a user's edit of control, already made, on to onUserEdit.
    void tellUserEdit(const Control& control) const {
        if (onUserEdit) {
            onUserEdit(control);
        }
    }

    void tellUserFocus(const Control& control) const {
        if (onUserFocus) {
            onUserFocus(control);
        }
    }

    // The selected tab: 1 Side A, 2 Side B, 3 the combat tab.
    int selectedTab() const { return TabStrip.selectedIndex(); }

private:
    void add(Control& control, Control* parent);

    std::vector<Control*> m_controls;
    std::vector<std::unique_ptr<Control>> m_staticControls;
    ControlObserver* m_observer = nullptr;
};

}  // namespace haldrim
