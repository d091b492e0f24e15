#pragma once

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "form/MainForm.h"
#include "gui/FormBinder.h"
#include "gui/MainWindow.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {

// The started program in its window, shown and active, so that keys and
// shortcuts reach it as they reach a user's window. Its catalogue is read
// from catalogueFolder, none by default; start-up's notices are cleared.
class StartedWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    explicit StartedWindow(std::string catalogueFolder = "/nonexistent-haldrim-folder") {
        platform.folder = std::move(catalogueFolder);
    }

    void SetUp() override {
        program = std::make_unique<Program>(platform, *dice);
        program->Form_Load();
        window = std::make_unique<MainWindow>(*program);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        settle();
        platform.messages.clear();
    }

    void TearDown() override {
        window.reset();
        program.reset();
        settle();
    }

    // Knights against spearmen, 120 and 30 soldiers in two rows on each side;
    // the combat tab is shown.
    void fieldTwoArmies() {
        for (const int tab : {kTabSideA, kTabSideB}) {
            form().TabStrip.select(tab);
            form().txtUnitType[0].setText(tab == kTabSideA ? "Knights" : "Spearmen");
            form().txtUnitNum[0].setText("120");
            form().txtUnitNum[1].setText("30");
        }
        form().TabStrip.select(kTabCombat);
    }

    // The two armies above after a battle, so the combat tab holds its results.
    void fightABattle() {
        fieldTwoArmies();
        for (int draw = 0; draw < 8; ++draw) {
            random.push(0.37);
        }
        form().cmdRollAll.click();
        settle();
    }

    MainForm& form() { return program->form(); }
    QWidget* widgetOf(const Control& control) { return window->binder().widgetOf(control); }
    static void settle() { QCoreApplication::processEvents(); }

    FakePlatform platform;
    ScriptedRandom random;
    // What the program draws from; a test whose dice are not scripted points
    // it elsewhere before SetUp.
    RandomSource* dice = &random;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
};

}  // namespace haldrim::test
