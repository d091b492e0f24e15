#pragma once

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "FakePlatform.h"
#include "form/MainForm.h"

#include "battle/BattleRules.h"
#include "battle/CombatTab.h"
#include "core/Random.h"
#include "core/RtfWriter.h"

namespace haldrim::test {

// A headless form with the combat tab wired and every die scripted.
class CombatTabFixture : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    // Builds a fresh form; the platform's separators are read at construction.
    void start(std::string decimal = ".") {
        platform.decimal = std::move(decimal);
        formPtr = std::make_unique<MainForm>(platform, random);
        wireCombatTab(form());
    }

    MainForm& form() { return *formPtr; }

    // Head counts of a side's first units, as the army tab would store them.
    void setUnits(int side, std::initializer_list<std::int32_t> counts) {
        int row = 0;
        for (const std::int32_t count : counts) {
            form().armies.SideArmy[side].UnitNum[row++] = count;
        }
    }

    // The opponent's result is typed first so no tie happens on the way.
    void typeResults(std::string_view a, std::string_view b) {
        form().txtResult[1].setText("-32000");
        form().txtResult[0].setText(a);
        form().txtResult[1].setText(b);
    }

    std::string loses(int side, int row) { return form().txtLoses[kUnitRows * side + row].text(); }

    // Fills every loss row with a marker, to see which rows a handler leaves.
    void markLossRows() {
        for (auto& row : form().txtLoses) {
            row.setText("x");
        }
    }

    static std::string wrapped(std::string_view sentence) { return RtfWrap(sentence); }

    FakePlatform platform;
    ScriptedRandom random;
    std::unique_ptr<MainForm> formPtr;
};

}  // namespace haldrim::test
