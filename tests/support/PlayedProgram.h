#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ControlDescription.h"
#include "FakePlatform.h"
#include "form/MainForm.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {

// The program started on the shipped catalogue, on a scripted platform.
struct StartedProgram {
    StartedProgram() {
        program.form().CataloguePath = std::string(HALDRIM_DATA_DIR) + "/modif.txt";
        program.Form_Load();
    }

    MainForm& form() { return program.form(); }

    FakePlatform platform;
    ScriptedRandom random;
    Program program{platform, random};
};

// Two armies as a user types them: names, units, an option, a catalogue row.
inline void raiseArmies(MainForm& form) {
    form.TabStrip.select(kTabSideA);
    form.txtArmyName.setText("Ironguard");
    form.txtUnitType[0].setText("Spearmen");
    form.txtUnitNum[0].setText("200");
    form.txtUnitType[1].setText("Archers");
    form.txtUnitNum[1].setText("75");
    form.opt[2]->setSelected(true);
    form.chkMisc[2]->setChecked(true);
    form.TabStrip.select(kTabSideB);
    form.txtUnitType[0].setText("Raiders");
    form.txtUnitNum[0].setText("300");
}

// Battles with every kind of roll, each queueing exactly the draws it uses:
// two Roll Alls (a natural twenty, then a natural one on the victor's roll),
// a single roll, a typed tie, and both sides' casualties applied.
inline void playBattles(MainForm& form, ScriptedRandom& random) {
    form.TabStrip.select(kTabCombat);
    for (const int face : {15, 4, 20}) {
        random.pushFace(face);
    }
    random.push(0.5);
    form.cmdRollAll.click();
    EXPECT_TRUE(form.chkPlus5.checked());
    for (const int face : {3, 17, 1}) {
        random.pushFace(face);
    }
    random.push(0.25);
    form.cmdRollAll.click();
    EXPECT_TRUE(form.chkMinus5.checked());
    random.pushFace(9);
    form.cmdRoll[0].click();
    random.push(0.0);
    form.txtResult[1].setText(form.txtResult[0].text());
    EXPECT_EQ(form.lblWinner.caption(), "Tie!");
    form.cmdApplyCasualties[0].click();
    form.cmdApplyCasualties[1].click();
}

// Edits on both army tabs after the battles, ending on Side A's.
inline void editArmies(MainForm& form) {
    form.TabStrip.select(kTabSideB);
    form.txtUnitType[2].setText("Scouts");
    form.TabStrip.select(kTabSideA);
    form.txtUnitNum[1].setText("60");
    form.opt[3]->setSelected(true);
    form.chkMisc[2]->setChecked(false);
    form.chkMisc[5]->setChecked(true);
    form.cmbMisc[5]->setText("+2");
    form.cmbLevel.setText("4");
    form.txtArmyName.setText("Renamed");
}

}  // namespace haldrim::test
