#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "../files/TempFolder.h"
#include "PreparedArmies.h"
#include "StartedWindow.h"
#include "VictorShareTracker.h"
#include "form/ModelSnapshot.h"
#include "gui/TabStripWidget.h"
#include "gui/WindowMenus.h"

#include "battle/BattleLog.h"

namespace haldrim::test {

// Plays a seeded stream of a user's actions through the window's widgets and
// checks, after each, what must hold whatever the user did.
class WholeProgramDriver : public StartedWindow, public ::testing::WithParamInterface<std::uint32_t> {
protected:
    WholeProgramDriver()
        : StartedWindow(
              (std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string()) {
        dice = &seeded;
        platform.decimal = locale.decimalSeparator;
        platform.thousands = locale.thousandsSeparator;
    }

    // Every other seed writes its numbers as much of Europe does.
    static NumberLocale localeOf(std::uint32_t seed) {
        return seed % 2 == 0 ? NumberLocale{",", "."} : NumberLocale{};
    }

    void SetUp() override {
        for (const PreparedArmy& prepared : kPreparedArmies) {
            files.push_back(folder.file(std::string(prepared.name) + ".Army"));
            writeBytes(files.back(), encodeArmy(recordOf(prepared)).bytes);
        }
        StartedWindow::SetUp();
    }

    enum class Where { ArmyTab, CombatTab, Anywhere };
    struct Action {
        int weight;
        Where where;  // the tab the action's widgets are on
        std::function<std::string()> play;
    };

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }
    template <typename T>
    const T& pickOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
    }

    bool onArmyTab() { return form().selectedTab() != kTabCombat; }

    std::string shown(const Control& control) {
        QWidget* widget = widgetOf(control);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return edit->text().toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            return label->text().toStdString();
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return combo->currentText().toStdString();
        }
        return {};
    }

    ShownBattle shownBattle() {
        MainForm& f = form();
        ShownBattle battle{shown(f.txtResult[0]), shown(f.txtResult[1]),
                           shown(f.lblWinner),    shown(f.txtLoserCasualty),
                           shown(f.lblCasRange),  shown(f.txtVictorCasPercent),
                           shown(f.txtVictorCas), {}};
        for (int i = 0; i < kLossRows; ++i) {
            battle.losses[static_cast<std::size_t>(i)] = shown(f.txtLoses[static_cast<std::size_t>(i)]);
        }
        return battle;
    }

    // The controls of a kind whose widgets a user sees now.
    template <typename T>
    std::vector<const Control*> visible(const std::vector<const T*>& controls) {
        std::vector<const Control*> shownOnes;
        for (const T* control : controls) {
            if (QWidget* widget = widgetOf(*control); widget != nullptr && widget->isVisible()) {
                shownOnes.push_back(control);
            }
        }
        return shownOnes;
    }

    std::vector<const ComboBox*> comboBoxes() {
        std::vector<const ComboBox*> boxes{&form().cmbLevel};
        for (const ComboBox& box : form().cmbOpt) {
            boxes.push_back(&box);
        }
        for (std::size_t i = 1; i < form().cmbMisc.size(); ++i) {
            boxes.push_back(form().cmbMisc[i].get());
        }
        return boxes;
    }

    // Where a user clicks: an option or check box on its indicator.
    static void click(QWidget* widget) {
        const bool indicator =
            qobject_cast<QRadioButton*>(widget) != nullptr || qobject_cast<QCheckBox*>(widget);
        QTest::mouseClick(widget, Qt::LeftButton, {},
                          indicator ? QPoint(6, widget->height() / 2) : widget->rect().center());
        settle();
    }

    static QLineEdit* lineOf(QWidget* widget) {
        auto* combo = qobject_cast<QComboBox*>(widget);
        return combo != nullptr ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
    }

    // Clicks into the box, selects what it holds and types over it one key
    // at a time, telling afterKey of each.
    void type(const Control& control, const std::string& text, const std::function<void()>& afterKey = {}) {
        QLineEdit* edit = lineOf(widgetOf(control));
        click(edit);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (const char key : text) {
            QTest::keyClick(edit, key);
            settle();
            if (afterKey) {
                afterKey();
            }
        }
    }

    // The offscreen platform leaves the window inactive once a list has
    // popped up; a desktop gives the activation back.
    void regainActivation() {
        settle();
        const bool active = QTest::qWaitFor([this] {
            if (QApplication::activeWindow() != window.get()) {
                window->activateWindow();
            }
            return QApplication::activeWindow() == window.get() &&
                   QApplication::activePopupWidget() == nullptr;
        });
        if (!active) {
            problems.push_back("the window did not become active again after a list closed");
        }
    }

    void press(QKeyCombination keys) {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window.get(), keys.key(), keys.keyboardModifiers());
        settle();
    }

    std::string clickTab(int tab) {
        QTabBar& bar = static_cast<TabStripWidget*>(widgetOf(form().TabStrip))->tabBar();
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab - 1).center());
        settle();
        return "click tab " + std::to_string(tab);
    }

    // Clicks a button as a user would, then lets the undoable action be
    // taken back and redone now and again.
    std::string clickUndoable(const CommandButton& button, const std::string& what) {
        click(widgetOf(button));
        return mayUndoAndRedo(what);
    }

    // Now and again takes back the undoable action just done and redoes it:
    // nothing changed since, so the model must come back exactly.
    std::string mayUndoAndRedo(const std::string& what) {
        if (pick(0, 2) != 0) {
            return what;
        }
        const ModelSnapshot after = takeSnapshot(form());
        window->menus().action("mnuUndo")->trigger();
        settle();
        window->menus().action("mnuRedo")->trigger();
        settle();
        if (!(takeSnapshot(form()) == after)) {
            problems.push_back("Undo then Redo right after " + what + " did not give back the model it left");
        }
        return what + ", then Undo and Redo";
    }

    // The same army, but for the figures a rating writes: the checks rate both afresh.
    static bool sameBesideRatings(const ArmyRecord& now, ArmyRecord expected) {
        expected.TotalNo = now.TotalNo;
        expected.RatioBonus = now.RatioBonus;
        expected.OtherLevel = now.OtherLevel;
        expected.LevelBonus = now.LevelBonus;
        expected.TotalMod = now.TotalMod;
        return now == expected;
    }

    std::string typeResult(int side) {
        // Now and again far beyond any roll, where the rules clamp.
        const std::string text = std::to_string(pick(0, 19) == 0 ? pick(-40000, 40000) : pick(-3, 45));
        type(form().txtResult[static_cast<std::size_t>(side)], text,
             [this] { tracker.resultsShown(shownBattle().outcome(), form().armies); });
        return "type " + text + " as " + std::string(kSideNames[static_cast<std::size_t>(side)]) +
               "'s result";
    }

    // A share drawn by a die: it lies in the range shown.
    void drawnShare() {
        const ShownBattle battle = shownBattle();
        const std::int32_t share = SafeInt(battle.share);
        const std::size_t to = battle.range.find(" to ");
        const std::int32_t low = SafeInt(battle.range.substr(0, to));
        const std::int32_t high = to == std::string::npos ? low : SafeInt(battle.range.substr(to + 4));
        if (share < low || share > high) {
            problems.push_back("share " + battle.share + " drawn outside the range " + battle.range);
        }
        tracker.shareDrawn(tracker.outcomeOf(battle), share, form().armies);
    }

    std::vector<Action> actions();

    void checkRatings();
    void checkOdds();
    void checkAdvice();
    void checkNumbers();
    void checkLog();
    // The session as its file would bring it back, in a program of its own.
    void checkSession();
    void checkAll();

    void play(int count);

    SeededRandom seeded{GetParam()};
    std::mt19937 engine{GetParam()};
    TempFolder folder;
    std::vector<std::string> files;
    const NumberLocale locale = localeOf(GetParam());
    VictorShareTracker tracker{locale.decimalSeparator};
    std::vector<std::string> problems;
    // The battle file the run saved, with its armies and how many log entries it holds.
    struct SavedBattle {
        std::array<ArmyRecord, 2> armies;
        std::size_t entries = 0;
    };
    std::optional<SavedBattle> savedBattle;
    // Each applied battle as the log showed it, by its entry's place.
    std::map<std::size_t, BattleRecord> appliedBattles;
};

}  // namespace haldrim::test
