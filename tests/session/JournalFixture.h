#pragma once

#include <gtest/gtest.h>
#include <string>
#include <variant>
#include <vector>

#include "../files/TempFolder.h"
#include "ControlDescription.h"
#include "PlayedProgram.h"
#include "UserEdits.h"
#include "form/ModelSnapshot.h"

#include "battle/BattleLog.h"
#include "core/ArmyRecord.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {

// The started program with two armies raised, on the combat tab.
class JournalFixture : public ::testing::Test {
protected:
    void SetUp() override {
        raiseArmies(form());
        form().TabStrip.select(kTabCombat);
        started.platform.messages.clear();
    }

    MainForm& form() { return started.form(); }
    ScriptedRandom& random() { return started.random; }
    BattleJournal& journal() { return started.program.journal(); }
    const BattleLog& log() { return journal().log(); }

    // Side A's die, Side B's, the victor's die and the share's draw.
    void rollAll(int dieA, int dieB, int victorDie, double share = 0.0) {
        for (const int face : {dieA, dieB, victorDie}) {
            random().pushFace(face);
        }
        random().push(share);
        form().cmdRollAll.click();
    }

    // Simulates that many battles, each rolled 12 against 5 with a victor's 10.
    void simulate(int battles) {
        started.platform.inputAnswers.push_back(std::to_string(battles));
        for (int b = 0; b < battles; ++b) {
            for (const int face : {12, 5, 10}) {
                random().pushFace(face);
            }
            random().push(0.0);
        }
        form().cmdSimulate.click();
    }

    // The model and everything each control shows, compared as one.
    struct Seen {
        ModelSnapshot snapshot;
        std::vector<std::string> controls;
        bool operator==(const Seen&) const = default;
    };
    Seen seen() { return {takeSnapshot(form()), describeAll(form())}; }
    // What each tab shows, back on the tab shown: on the combat tab CurArmy
    // and the hidden army tab are scratch, loaded afresh with an army's tab.
    std::vector<Seen> kept() {
        const int shown = form().selectedTab();
        std::vector<Seen> tabs;
        for (const int tab : {kTabSideA, kTabSideB, kTabCombat}) {
            form().TabStrip.select(tab);
            tabs.push_back(seen());
        }
        form().TabStrip.select(shown);
        return tabs;
    }

    const BattleRecord& battle(std::size_t index) {
        return std::get<BattleRecord>(log().entries().at(index).content);
    }

    std::string armyFile(const std::string& name, std::int32_t soldiers, float level = 0.0F) {
        ArmyRecord army;
        army.ArmyName = name;
        army.UnitType[0] = "Wardens";
        army.UnitNum[0] = soldiers;
        army.AvgLevel = level;
        const std::string path = folder.file(name + ".Army");
        writeBytes(path, encodeArmy(army).bytes);
        return path;
    }

    // Load on side's tab through the Load button.
    void load(int side, const std::string& path) {
        form().TabStrip.select(kTabSideA + side);
        started.platform.fileDialogAnswers.push_back(path);
        form().cmdLoadArmy.click();
    }

    StartedProgram started;
    TempFolder folder;
};

}  // namespace haldrim::test
