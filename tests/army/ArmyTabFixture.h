#pragma once

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "army/ArmyTab.h"
#include "army/ArmyTotal.h"
#include "army/EditingCycle.h"
#include "core/Random.h"

namespace haldrim::test {

// A headless main form with the army tab wired, started the way the program
// starts: both sides hold the same prepared empty army and tab 1 is shown.
class ArmyTabFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Builds a fresh form; the platform's separators are read at construction.
    void start(std::string decimal = ".", std::string thousands = ",") {
        platform.decimal = std::move(decimal);
        platform.thousands = std::move(thousands);
        formPtr = std::make_unique<MainForm>(platform, random);
        wire();
        Armies& armies = form().armies;
        armies.CurArmy = armies.SideArmy[0];
        CalcTotal(form());
        armies.SideArmy[0] = armies.CurArmy;
        armies.SideArmy[1] = armies.CurArmy;
        form().TabStrip.select(kTabSideA);
    }

    virtual void wire() { wireArmyTab(form()); }

    MainForm& form() { return *formPtr; }
    ArmyRecord& cur() { return form().armies.CurArmy; }
    ArmyRecord& slot(int side) { return form().armies.SideArmy[side]; }

    void showTab(int tab) { form().TabStrip.select(tab); }
    void click(int option) { form().opt[option]->setSelected(true); }
    void typeCount(int row, std::string_view text) { form().txtUnitNum[row].setText(text); }
    void typeLevel(std::string_view text) { form().cmbLevel.setText(text); }

    // Misc rows as the catalogue would create them, each recomputing on change.
    void addMiscRows(int count) {
        for (int i = 0; i < count; ++i) {
            auto [check, combo] = form().addMiscRow();
            check->onClick = [this] { CalcTotal(form()); };
            combo->onChange = [this] { CalcTotal(form()); };
            combo->setText("+0");
        }
    }

    FakePlatform platform;
    ScriptedRandom random;
    std::unique_ptr<MainForm> formPtr;
};

}  // namespace haldrim::test
