#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../files/TempFolder.h"
#include "FreshTotals.h"
#include "SpreadChecks.h"
#include "StartedWindow.h"
#include "VictorShareTracker.h"
#include "form/ModelSnapshot.h"
#include "gui/TabStripWidget.h"
#include "gui/WindowMenus.h"
#include "session/Advice.h"

#include "battle/BattleLog.h"
#include "battle/CombatTab.h"
#include "battle/ExactOdds.h"
#include "core/NumberText.h"
#include "core/OptionCategories.h"
#include "files/ArmyFileCodec.h"

namespace haldrim::test {
namespace {

// Seeds and actions of the run in the ordinary suite; a longer run before a
// release names its own through the environment.
constexpr std::uint32_t kDefaultSeeds[] = {1, 2, 3, 4};
constexpr int kDefaultActions = 250;
constexpr std::size_t kActionsRemembered = 10;
constexpr double kOddsTolerance = 1e-9;
constexpr double kNumberLimit = 2e9;

// HALDRIM_DRIVER_SEEDS: seeds and ranges of seeds, "7" or "1-50,99".
std::vector<std::uint32_t> driverSeeds() {
    const char* named = std::getenv("HALDRIM_DRIVER_SEEDS");
    if (named == nullptr || *named == '\0') {
        return {std::begin(kDefaultSeeds), std::end(kDefaultSeeds)};
    }
    std::vector<std::uint32_t> seeds;
    std::stringstream list(named);
    std::string item;
    while (std::getline(list, item, ',')) {
        const std::size_t dash = item.find('-', 1);
        const auto first = static_cast<std::uint32_t>(std::stoul(item.substr(0, dash)));
        const auto last =
            dash == std::string::npos ? first : static_cast<std::uint32_t>(std::stoul(item.substr(dash + 1)));
        for (std::uint32_t seed = first; seed <= last; ++seed) {
            seeds.push_back(seed);
        }
    }
    return seeds;
}

// HALDRIM_DRIVER_ACTIONS: actions played for each seed.
int driverActions() {
    const char* named = std::getenv("HALDRIM_DRIVER_ACTIONS");
    return named == nullptr || *named == '\0' ? kDefaultActions : std::stoi(named);
}

// An army file the driver loads: its level, the stale level of its
// opponent when it was saved, its units and one option and misc row.
struct PreparedArmy {
    const char* name;
    float level;
    float staleOtherLevel;
    std::array<std::int32_t, 3> units;
    int option;  // selected, with its category's value below
    std::int32_t optionValue;
    int miscRow;  // checked, 0 for none
    std::int32_t miscValue;
};

constexpr PreparedArmy kPreparedArmies[] = {
    {"Veterans", 6.0F, 0.0F, {300, 50, 0}, 3, 3, 1, 1}, {"Levies", 2.0F, 99.0F, {100, 0, 0}, 0, -2, 0, 0},
    {"Elites", 12.5F, 1.0F, {40, 10, 5}, 12, 7, 3, 2},  {"Horde", 0.0F, 7.0F, {900, 900, 900}, 20, -2, 2, 1},
    {"Middling", 4.0F, 4.0F, {200, 0, 0}, 26, 1, 0, 0},
};

ArmyRecord recordOf(const PreparedArmy& prepared) {
    ArmyRecord army;
    army.ArmyName = prepared.name;
    std::copy(prepared.units.begin(), prepared.units.end(), army.UnitNum.begin());
    army.OptVal[static_cast<std::size_t>(prepared.option)] = -1;
    army.OptResult[static_cast<std::size_t>(categoryOfOption(prepared.option))] = prepared.optionValue;
    if (prepared.miscRow > 0) {
        army.MiscChk[static_cast<std::size_t>(prepared.miscRow)] = 1;
        army.MiscVal[static_cast<std::size_t>(prepared.miscRow)] = prepared.miscValue;
    }
    army.AvgLevel = prepared.level;
    army.OtherLevel = prepared.staleOtherLevel;
    return army;
}

// A text a number box may show: a finite number within the range counts are
// kept in, its decimals after the user's separator.
bool isShownNumber(std::string text, const std::string& separator) {
    if (!text.empty() && (text.front() == '+')) {
        text.erase(0, 1);
    }
    if (const std::size_t at = text.find(separator); at != std::string::npos) {
        text.replace(at, separator.size(), ".");
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) &&
           std::fabs(value) <= kNumberLimit;
}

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

    // Clicks a button as a user would, then lets an undoable action be taken
    // back and redone now and again: nothing changed since, so the model must
    // come back exactly.
    std::string clickUndoable(const CommandButton& button, const std::string& what) {
        click(widgetOf(button));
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

    std::vector<Action> actions() {
        MainForm& f = form();
        return {
            {6, Where::ArmyTab,
             [this, &f] {
                 const int row = pick(0, kUnitRows - 1);
                 constexpr std::array<int, 4> kLargest{500, 500, 5000, 1999999999};
                 const std::string count =
                     std::to_string(pick(0, kLargest[static_cast<std::size_t>(pick(0, 3))]));
                 type(f.txtUnitNum[static_cast<std::size_t>(row)], count);
                 return "type " + count + " soldiers in row " + std::to_string(row);
             }},
            {5, Where::ArmyTab,
             [this, &f] {
                 const std::string level =
                     pick(0, 5) == 0 ? "2" + locale.decimalSeparator + "5" : std::to_string(pick(0, 14));
                 type(f.cmbLevel, level);
                 return "type level " + level;
             }},
            {4, Where::ArmyTab,
             [this] {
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
                     if (static_cast<QComboBox*>(widgetOf(*combo))->count() > 0) {
                         listed.push_back(combo);
                     }
                 }
                 const Control& control = *pickOf(listed);
                 auto* box = static_cast<QComboBox*>(widgetOf(control));
                 const int index = pick(0, box->count() - 1);
                 box->showPopup();
                 QAbstractItemView* list = box->view();
                 list->setCurrentIndex(box->model()->index(index, 0));
                 QTest::keyClick(list, Qt::Key_Return);
                 regainActivation();
                 return "pick item " + std::to_string(index) + " from the list of " + control.name();
             }},
            {3, Where::ArmyTab,
             [this] {
                 const Control& control = *pickOf(visible(comboBoxes()));
                 click(lineOf(widgetOf(control)));
                 const bool down = pick(0, 1) == 0;
                 press(down ? Qt::Key_Down : Qt::Key_Up);
                 return std::string(down ? "Down" : "Up") + " in " + control.name();
             }},
            {5, Where::ArmyTab,
             [this, &f] {
                 std::vector<const OptionButton*> options;
                 for (const auto& option : f.opt) {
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
                 const std::size_t file =
                     static_cast<std::size_t>(pick(0, static_cast<int>(files.size()) - 1));
                 platform.fileDialogAnswers.push_back(files[file]);
                 return clickUndoable(f.cmdLoadArmy, std::string("load ") + kPreparedArmies[file].name);
             }},
            {6, Where::CombatTab,
             [this, &f] {
                 click(widgetOf(f.cmdRollAll));
                 tracker.resultsShown(shownBattle().outcome(), f.armies);
                 drawnShare();
                 return std::string("Roll All");
             }},
            {4, Where::CombatTab,
             [this, &f] {
                 const int side = pick(0, 1);
                 click(widgetOf(f.cmdRoll[static_cast<std::size_t>(side)]));
                 tracker.resultsShown(shownBattle().outcome(), f.armies);
                 return "Roll For " + std::string(kSideNames[static_cast<std::size_t>(side)]);
             }},
            {5, Where::CombatTab, [this] { return typeResult(pick(0, 1)); }},
            {3, Where::CombatTab,
             [this, &f] {
                 click(widgetOf(f.cmdRollCasualty));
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
                 const std::string share = std::to_string(pick(0, 150));
                 type(f.txtVictorCasPercent, share);
                 tracker.shareDrawn(tracker.outcomeOf(shownBattle()), SafeInt(share), f.armies);
                 return "type share " + share;
             }},
            {2, Where::CombatTab,
             [this, &f] {
                 const std::string percent = std::to_string(pick(0, 100));
                 type(f.txtLoserCasualty, percent);
                 tracker.loserTyped(tracker.outcomeOf(shownBattle()), SafeInt(percent), f.armies);
                 return "type loser's percentage " + percent;
             }},
            {1, Where::CombatTab,
             [this, &f] {
                 CheckBox& box = pick(0, 1) == 0 ? f.chkPlus5 : f.chkMinus5;
                 click(widgetOf(box));
                 return "click " + box.name();
             }},
            {4, Where::CombatTab,
             [this, &f] {
                 const int side = pick(0, 1);
                 return clickUndoable(
                     f.cmdApplyCasualties[static_cast<std::size_t>(side)],
                     "Apply Casualties to " + std::string(kSideNames[static_cast<std::size_t>(side)]));
             }},
            {1, Where::CombatTab,
             [this, &f] {
                 const std::string battles = std::to_string(pick(5, 30));
                 platform.inputAnswers.push_back(battles);
                 const std::string what = clickUndoable(f.cmdSimulate, "simulate " + battles + " battles");
                 tracker.resultsShown(shownBattle().outcome(), f.armies);
                 drawnShare();
                 return what;
             }},
            {6, Where::Anywhere, [this] { return clickTab(pick(kTabSideA, kTabCombat)); }},
            {3, Where::Anywhere,
             [this] {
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
                     if (lineOf(widgetOf(*control)) != nullptr) {
                         boxes.push_back(control);
                     }
                 }
                 const Control& box = *pickOf(visible(boxes));
                 click(lineOf(widgetOf(box)));
                 return "click into " + box.name();
             }},
            {2, Where::Anywhere,
             [this] {
                 window->menus().action("mnuUndo")->trigger();
                 settle();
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

    // Both sides' totals wherever they are shown or kept are those of the two
    // armies rated afresh.
    void checkRatings() {
        const std::array<ArmyRecord, 2> rated = freshlyRated(form().armies);
        const std::size_t before = problems.size();
        for (std::size_t side = 0; side < 2; ++side) {
            const std::string expected = decimalText(rated[side].TotalMod);
            const std::string name(kSideNames[side]);
            if (shown(form().txtTotalMod[side]) != expected) {
                problems.push_back(name + "'s total on the combat tab is " + shown(form().txtTotalMod[side]) +
                                   ", rated afresh " + expected);
            }
            if (form().armies.SideArmy[side].TotalMod != rated[side].TotalMod) {
                problems.push_back(name + "'s stored total is " +
                                   std::to_string(form().armies.SideArmy[side].TotalMod) + ", rated afresh " +
                                   expected);
            }
            if (form().selectedTab() == kTabSideA + static_cast<int>(side) &&
                shown(form().txtTotal) != expected) {
                problems.push_back(name + "'s tab shows the total " + shown(form().txtTotal) +
                                   ", rated afresh " + expected);
            }
        }
        if (problems.size() == before) {
            return;
        }
        const auto level = [this](float value) { return formatLevel(value, form().locale); };
        for (std::size_t side = 0; side < 2; ++side) {
            const ArmyRecord& kept = form().armies.SideArmy[side];
            problems.push_back(
                std::string(kSideNames[side]) + " kept / afresh: level " + level(kept.AvgLevel) +
                " against " + level(kept.OtherLevel) + " / " + level(rated[side].OtherLevel) +
                ", level bonus " + std::to_string(kept.LevelBonus) + " / " +
                std::to_string(rated[side].LevelBonus) + ", ratio bonus " + std::to_string(kept.RatioBonus) +
                " / " + std::to_string(rated[side].RatioBonus) + ", soldiers " +
                std::to_string(kept.TotalNo) + " / " + std::to_string(rated[side].TotalNo));
        }
    }

    // The chances of the next battle, and each distribution of it, are
    // finite and sum to 1.
    void checkOdds() {
        const ExactOdds odds = exactOdds(form());
        const auto total = [](const std::vector<OddsShare>& shares) {
            double sum = 0.0;
            for (const OddsShare& share : shares) {
                sum += share.probability;
            }
            return sum;
        };
        const std::pair<const char*, double> sums[] = {
            {"winning", odds.winA + odds.winB + odds.tie},
            {"the margins", total(odds.margins)},
            {"the loser's casualties", total(odds.loserCasualties)},
            {"the victor's casualties", total(odds.victorCasualties)}};
        for (const auto& [what, sum] : sums) {
            if (!std::isfinite(sum) || std::fabs(sum - 1.0) > kOddsTolerance) {
                problems.push_back(std::string("the next battle's odds of ") + what + " sum to " +
                                   std::to_string(sum));
            }
        }
        for (std::string& problem : spreadProblems(odds, battleSetupOf(form()))) {
            problems.push_back(std::move(problem));
        }
    }

    // The advice plays on a copy, so the program stays as it was; each side
    // advised has changes with finite odds, the greatest gain first.
    void checkAdvice() {
        const ModelSnapshot before = takeSnapshot(form());
        const Advice advice = advise(*program);
        if (!(takeSnapshot(form()) == before)) {
            problems.push_back("the advice changed the program");
        }
        for (std::size_t side = 0; side < advice.sides.size(); ++side) {
            const std::vector<AdviceItem>& items = advice.sides[side];
            const auto unsound = [](const AdviceItem& item) {
                return !std::isfinite(item.winsPercent) || !std::isfinite(item.casualtiesA) ||
                       !std::isfinite(item.casualtiesB);
            };
            const auto betterFirst = [](const AdviceItem& a, const AdviceItem& b) {
                return a.winsPercent > b.winsPercent;
            };
            if (items.empty() || std::any_of(items.begin(), items.end(), unsound) ||
                !std::is_sorted(items.begin(), items.end(), betterFirst)) {
                problems.push_back(std::string("the advice of ") + std::string(kSideNames[side]) +
                                   " is empty, unsound or out of order");
            }
        }
    }

    void checkNumbers() {
        MainForm& f = form();
        std::vector<const Control*> numbers{&f.txtTotal,         &f.txtTotalNo,          &f.lblLevelBonus,
                                            &f.lblRatioBonus,    &f.txtTotalMod[0],      &f.txtTotalMod[1],
                                            &f.lblWinBy,         &f.txtCasRollBonus,     &f.txtLoserCasualty,
                                            &f.txtVictorCasRoll, &f.txtVictorCasPercent, &f.txtVictorCas};
        for (int i = 0; i < kLossRows; ++i) {
            numbers.push_back(&f.txtANum[static_cast<std::size_t>(i)]);
            numbers.push_back(&f.txtLoses[static_cast<std::size_t>(i)]);
        }
        for (const Control* control : numbers) {
            if (!isShownNumber(shown(*control), locale.decimalSeparator)) {
                problems.push_back(control->name() + " shows \"" + shown(*control) + "\"");
            }
        }
        static const QRegularExpression kNotANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                    QRegularExpression::CaseInsensitiveOption);
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            const QString text = widget->property("text").toString();
            if (text.contains(kNotANumber)) {
                problems.push_back(widget->objectName().toStdString() + " shows \"" + text.toStdString() +
                                   "\"");
            }
        }
    }

    // The log numbers its entries in order, and a battle with an applied side
    // keeps its results and what each applied side lost while it stays applied.
    void checkLog() {
        const std::deque<LogEntry>& entries = program->journal().log().entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].number != static_cast<std::int32_t>(i) + 1) {
                problems.push_back("log entry " + std::to_string(i) + " is numbered " +
                                   std::to_string(entries[i].number));
            }
            const auto* battle = std::get_if<BattleRecord>(&entries[i].content);
            if (battle == nullptr) {
                continue;
            }
            if (!battle->sides[0].applied && !battle->sides[1].applied) {
                appliedBattles.erase(i);
                continue;
            }
            const auto [kept, first] = appliedBattles.emplace(i, *battle);
            BattleRecord& was = kept->second;
            if (!first && (was.winSide != battle->winSide || was.margin != battle->margin)) {
                problems.push_back("applied battle " + std::to_string(entries[i].number) +
                                   " now has another outcome");
            }
            for (std::size_t side = 0; side < battle->sides.size(); ++side) {
                const BattleSideRecord& now = battle->sides[side];
                if (!first && was.sides[side].applied && now.applied && was.sides[side] != now) {
                    problems.push_back("applied battle " + std::to_string(entries[i].number) + " rewrote " +
                                       std::string(kSideNames[side]));
                }
                was.sides[side] = now;
            }
        }
    }

    void checkAll() {
        checkLog();
        checkRatings();
        for (std::string& problem : tracker.problems(shownBattle())) {
            problems.push_back(std::move(problem));
        }
        checkOdds();
        checkAdvice();
        checkNumbers();
    }

    // The run of one seed, stopped at its first failing step.
    void play(int count) {
        const std::vector<Action> table = actions();
        std::deque<std::string> recent;
        checkAll();
        for (int step = 1; step <= count && problems.empty(); ++step) {
            const Where tab = onArmyTab() ? Where::ArmyTab : Where::CombatTab;
            const auto playable = [tab](const Action& action) {
                return action.where == Where::Anywhere || action.where == tab;
            };
            int total = 0;
            for (const Action& action : table) {
                total += playable(action) ? action.weight : 0;
            }
            int chosen = pick(1, total);
            for (const Action& action : table) {
                if (playable(action)) {
                    chosen -= action.weight;
                    if (chosen <= 0) {
                        recent.push_back(std::to_string(step) + ": " + action.play());
                        break;
                    }
                }
            }
            if (recent.size() > kActionsRemembered) {
                recent.pop_front();
            }
            platform.messages.clear();
            platform.inputs.clear();
            platform.fileDialogs.clear();
            checkAll();
            if (!problems.empty()) {
                std::string failure =
                    "seed " + std::to_string(GetParam()) + ", step " + std::to_string(step) + ":";
                for (const std::string& problem : problems) {
                    failure += "\n  " + problem;
                }
                failure += "\nlast actions:";
                for (const std::string& action : recent) {
                    failure += "\n  " + action;
                }
                ADD_FAILURE() << failure;
            }
        }
        if (!problems.empty() && recent.empty()) {
            ADD_FAILURE() << "seed " << GetParam() << ", at start-up: " << problems.front();
        }
    }

    SeededRandom seeded{GetParam()};
    std::mt19937 engine{GetParam()};
    TempFolder folder;
    std::vector<std::string> files;
    const NumberLocale locale = localeOf(GetParam());
    VictorShareTracker tracker{locale.decimalSeparator};
    std::vector<std::string> problems;
    // Each applied battle as the log showed it, by its entry's place.
    std::map<std::size_t, BattleRecord> appliedBattles;
};

TEST_P(WholeProgramDriver, EveryActionKeepsTheProgramConsistent) {
    play(driverActions());
}

INSTANTIATE_TEST_SUITE_P(WholeProgram, WholeProgramDriver, ::testing::ValuesIn(driverSeeds()),
                         [](const ::testing::TestParamInfo<std::uint32_t>& seed) {
                             return "seed" + std::to_string(seed.param);
                         });

}  // namespace
}  // namespace haldrim::test
