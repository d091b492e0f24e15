#include "form/MainForm.h"

#include "core/OptionCategories.h"

namespace haldrim {

namespace {

constexpr Rect kMiscCheckTemplate{120.0F, 0.0F, 5655.0F, 255.0F};
constexpr Rect kMiscComboTemplate{5040.0F, 0.0F, 735.0F, 315.0F};

}  // namespace

MainForm::MainForm(PlatformParts platform, RandomSource& randomRef)
    : dialogs(platform.dialogs),
      help(platform.help),
      surroundings(platform.surroundings),
      progress(platform.progress),
      programEnd(platform.programEnd),
      random(randomRef),
      locale{platform.surroundings.decimalSeparator(), platform.surroundings.thousandsSeparator()} {
    add(TabStrip, nullptr);
    add(FrameArmy, nullptr);
    add(FrameCombat, nullptr);

    add(txtArmyName, &FrameArmy);
    add(FrameUnits, &FrameArmy);
    for (int i = 0; i < kUnitRows; ++i) {
        add(txtUnitType[i], &FrameUnits);
        add(txtUnitNum[i], &FrameUnits);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        add(FrameCategory[c], &FrameArmy);
    }
    for (int i = 0; i < kOptionCount; ++i) {
        if (!hasOptionButton(i)) {
            continue;
        }
        const int c = categoryOfOption(i);
        opt[i] = std::make_unique<OptionButton>("opt(" + std::to_string(i) + ")");
        opt[i]->joinGroup(optGroup[c]);
        add(*opt[i], &FrameCategory[c]);
    }
    for (int c = 0; c < kCategoryCount; ++c) {
        cmbOpt[c].setText("0");
        add(cmbOpt[c], &FrameCategory[c]);
    }
    for (int level = 1; level <= 20; ++level) {
        cmbLevel.addItem(std::to_string(level));
    }
    add(cmbLevel, &FrameCategory[kExperience]);
    add(lblOtherLevel, &FrameCategory[kExperience]);
    add(lblLevelBonus, &FrameCategory[kExperience]);
    add(lblRatio, &FrameArmy);
    add(lblRatioBonus, &FrameArmy);
    add(txtTotal, &FrameArmy);
    add(txtTotalNo, &FrameArmy);
    add(cmdLoadArmy, &FrameArmy);
    add(cmdSaveArmy, &FrameArmy);
    add(FrameMisc, &FrameArmy);

    chkMisc.push_back(std::make_unique<CheckBox>("chkMisc(0)"));
    cmbMisc.push_back(std::make_unique<ComboBox>("cmbMisc(0)"));
    chkMisc[0]->setGeometry(kMiscCheckTemplate);
    chkMisc[0]->setVisible(false);
    cmbMisc[0]->setGeometry(kMiscComboTemplate);
    cmbMisc[0]->setVisible(false);
    add(*chkMisc[0], &FrameMisc);
    add(*cmbMisc[0], &FrameMisc);

    add(txtTotalMod[0], &FrameCombat);
    add(txtTotalMod[1], &FrameCombat);
    txtTotalMod[0].setText("0");
    txtTotalMod[1].setText("0");
    add(FrameRollBattle, &FrameCombat);
    for (int side = 0; side < 2; ++side) {
        add(cmdRoll[side], &FrameRollBattle);
        txtResult[side].setText("0");
        add(txtResult[side], &FrameRollBattle);
    }
    add(lblWinner, &FrameRollBattle);
    add(lblWinBy, &FrameRollBattle);
    add(cmdRollAll, &FrameRollBattle);
    add(FrameDescription, &FrameCombat);
    add(txtBattleResults, &FrameDescription);
    add(txtVictorDesc, &FrameDescription);
    add(Frame7, &FrameCombat);
    add(txtLoserCasualty, &Frame7);
    add(txtVictorCasRoll, &Frame7);
    add(cmdRollCasualty, &Frame7);
    add(txtCasRollBonus, &Frame7);
    add(chkPlus5, &Frame7);
    add(chkMinus5, &Frame7);
    add(lblCasRange, &Frame7);
    add(cmdRollVictorCas, &Frame7);
    add(txtVictorCasPercent, &Frame7);
    add(lblLoserPercent, &Frame7);
    add(txtVictorCas, &Frame7);
    add(frmSideA, &Frame7);
    add(Frame8, &Frame7);
    for (int i = 0; i < kLossRows; ++i) {
        Frame& sideFrame = i < kUnitRows ? frmSideA : Frame8;
        add(txtAName[i], &sideFrame);
        txtANum[i].setText("0");
        add(txtANum[i], &sideFrame);
        txtLoses[i].setText("0");
        add(txtLoses[i], &sideFrame);
    }
    add(cmdApplyCasualties[0], &frmSideA);
    add(cmdApplyCasualties[1], &Frame8);
    add(cmdSimulate, &FrameCombat);
}

void MainForm::add(Control& control, Control* parent) {
    control.setParent(parent);
    control.setObserver(m_observer);
    m_controls.push_back(&control);
    if (m_observer != nullptr) {
        m_observer->controlAdded(control);
    }
}

Label& MainForm::addLabel(Control& parent, std::string caption, const Rect& geometry) {
    return addStatic(std::make_unique<Label>(kStaticLabelName, std::move(caption)), parent, geometry);
}

std::pair<CheckBox*, ComboBox*> MainForm::addMiscRow() {
    const std::string index = std::to_string(chkMisc.size());
    auto check = std::make_unique<CheckBox>("chkMisc(" + index + ")");
    auto combo = std::make_unique<ComboBox>("cmbMisc(" + index + ")");
    check->setGeometry(chkMisc[0]->geometry());
    combo->setGeometry(cmbMisc[0]->geometry());
    CheckBox* checkPtr = check.get();
    ComboBox* comboPtr = combo.get();
    chkMisc.push_back(std::move(check));
    cmbMisc.push_back(std::move(combo));
    // The combo box lies over the check box's right end, so it comes last.
    add(*checkPtr, &FrameMisc);
    add(*comboPtr, &FrameMisc);
    return {checkPtr, comboPtr};
}

void MainForm::bind(ControlObserver* observer) {
    m_observer = observer;
    for (Control* control : m_controls) {
        control->setObserver(observer);
        control->acknowledge();
    }
}

}  // namespace haldrim
