/*
 * Runs the program in its main window and checks that the combat tab shows what the form holds,
 * from a click or typed number through to the winner, percentages and losses. Each test makes its
 * own random source and passes it to start(), which builds the program and then the window and
 * clicks over to the combat tab. The later tests check the layout after a resize and that captions
 * fit their controls. Helpers find a control's widget through the window's binder, so displayed
 * text and stored text can be compared separately.
 */
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "form/MainForm.h"
#include "gui/FormBinder.h"
#include "gui/MainWindow.h"
#include "gui/TabStripWidget.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {
namespace {

// The started program in its window, on the combat tab, with two small armies.
class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    void TearDown() override {
        // The window was built on the program and therefore goes first.
        window.reset();
        program.reset();
    }

    void start(RandomSource& random) {
        platform.folder = "/nonexistent-haldrim-folder";
        program = std::make_unique<Program>(platform, random);
        program->Form_Load();
        for (int side = 0; side < 2; ++side) {
            // The soldiers are put straight into the armies before the window exists: 200 and 75
            // on each side, the numbers behind the losses expected below.
            form().armies.SideArmy[side].UnitNum[0] = 200;
            form().armies.SideArmy[side].UnitNum[1] = 75;
        }
        window = std::make_unique<MainWindow>(*program);
        window->show();
        settle();
        QTabBar& bar = widgetOf<TabStripWidget>(form().TabStrip).tabBar();
        // The form numbers its tabs from 1 and QTabBar from 0, hence the minus one.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(kTabCombat - 1).center());
        settle();
    }

    MainForm& form() { return program->form(); }

    template <typename Widget>
    Widget& widgetOf(const Control& control) {
        // A control without a widget and a widget of another type both give null here. The
        // exception then names the control, and the test fails instead of using a null pointer.
        auto* widget = qobject_cast<Widget*>(window->binder().widgetOf(control));
        if (widget == nullptr) {
            throw std::logic_error("no widget of that type for " + control.name());
        }
        return *widget;
    }

    QString text(const TextBox& box) { return widgetOf<QLineEdit>(box).text(); }
    QString caption(const Label& label) { return widgetOf<QLabel>(label).text(); }
    QString plainText(const RichTextBox& box) { return widgetOf<QTextEdit>(box).toPlainText(); }

    void click(const CommandButton& button) {
        QTest::mouseClick(&widgetOf<QPushButton>(button), Qt::LeftButton);
        settle();
    }

    void type(const TextBox& box, const char* typed) {
        auto& edit = widgetOf<QLineEdit>(box);
        // Selecting everything makes the typed keys replace the old text. Keys arrive one at a
        // time, so "15" passes through "1" on the way and the change handlers see both.
        edit.selectAll();
        QTest::keyClicks(&edit, typed);
        settle();
    }

    static void settle() { QCoreApplication::processEvents(); }

    // Every control of the combat tab, wherever it sits inside it.
    std::vector<const Control*> combatControls() {
        std::vector<const Control*> controls;
        for (const Control* control : form().controls()) {
            // The walk begins at the control's parent, so the frame itself is left out while
            // controls nested deeper in it are taken in.
            for (const Control* parent = control->parent(); parent != nullptr; parent = parent->parent()) {
                if (parent == &form().FrameCombat) {
                    controls.push_back(control);
                    break;
                }
            }
        }
        return controls;
    }

    FakePlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, RollAllFillsEveryFieldOfTheCombatTab) {
    ScriptedRandom random;
    start(random);
    // Queued after start(), so starting cannot use them up. They serve as Side A's die, Side B's
    // die, the winner's casualty roll and the draw within that roll's range.
    random.pushFace(15);
    random.pushFace(12);
    random.pushFace(10);
    random.push(0.5);

    click(form().cmdRollAll);

    EXPECT_EQ(text(form().txtResult[0]), "15");
    EXPECT_EQ(text(form().txtResult[1]), "12");
    EXPECT_EQ(caption(form().lblWinner), "Side A");
    // 15 against 12 is a win by 3, which costs the loser 15%.
    EXPECT_EQ(caption(form().lblWinBy), "3");
    EXPECT_EQ(plainText(form().txtBattleResults), "15% casualties; 50% chance some ground lost.");
    EXPECT_EQ(text(form().txtCasRollBonus), "0");
    EXPECT_EQ(text(form().txtLoserCasualty), "15");
    EXPECT_EQ(caption(form().lblLoserPercent), "15%");
    EXPECT_EQ(text(form().txtVictorCasRoll), "10");
    EXPECT_EQ(caption(form().lblCasRange), "10 to 60");
    EXPECT_EQ(plainText(form().txtVictorDesc),
              "10% to 60% of loser's casualty percentage; 10% chance a commander (NPC) has been lost.");
    // The draw of 0.5 lands midway between 10 and 60, at 35. The winner loses 35% of the loser's
    // 15%, which is 5.25% and is shown as 5.3.
    EXPECT_EQ(text(form().txtVictorCasPercent), "35");
    EXPECT_EQ(text(form().txtVictorCas), "5.3");
    // Side B loses 15%: 30 of 200, and 11.25 of 75 becomes 11. The third place has no soldiers and
    // stays at 0.
    EXPECT_EQ(text(form().txtLoses[8]), "30");
    EXPECT_EQ(text(form().txtLoses[9]), "11");
    EXPECT_EQ(text(form().txtLoses[10]), "0");
    // Side A's losses fit the unrounded 5.25%: 10.5 of 200 is given as 10, and 3.94 of 75 as 4.
    // The displayed 5.3% would make the first 10.6.
    EXPECT_EQ(text(form().txtLoses[0]), "10");
    EXPECT_EQ(text(form().txtLoses[1]), "4");
    // An empty queue shows that the roll drew all four values.
    EXPECT_EQ(random.remaining(), 0U);
}

TEST_F(MainWindowTest, TypedResultsRunTheBattleChain) {
    SeededRandom random(3);
    start(random);

    type(form().txtResult[0], "15");
    type(form().txtResult[1], "12");

    EXPECT_EQ(form().txtResult[0].text(), "15");
    EXPECT_EQ(caption(form().lblWinner), "Side A");
    EXPECT_EQ(caption(form().lblWinBy), "3");
    EXPECT_EQ(plainText(form().txtBattleResults), "15% casualties; 50% chance some ground lost.");
    // The checks end with the loser's figures, which follow from 15 against 12 alone. The winner's
    // share depends on further draws, so it is left out here.
    EXPECT_EQ(text(form().txtLoserCasualty), "15");
    EXPECT_EQ(text(form().txtLoses[8]), "30");
    EXPECT_EQ(text(form().txtLoses[9]), "11");
}

// The run assigns every text many times; the widgets show the last battle.
TEST_F(MainWindowTest, SimulateShowsTheReportAndThenTheLastBattle) {
    SeededRandom random(11);
    start(random);
    // The answer must be waiting before the click, because the number of battles is asked for
    // while the click is handled.
    platform.inputAnswers.emplace_back("1000");

    click(form().cmdSimulate);

    ASSERT_EQ(platform.inputs.size(), 1U);
    EXPECT_EQ(platform.inputs[0].title, "Simulate N Battles");
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().title, "Haldrim Simulation");
    // rfind with position 0 can only match at the very start, so this tests how the report begins.
    EXPECT_EQ(platform.messages.back().text.rfind("Battle Results\r\n--------------\r\nSide A\r\n", 0), 0U);
    int checked = 0;
    for (const Control* control : combatControls()) {
        if (control->kind() == ControlKind::TextBox) {
            // The widget's text is compared with the form's, not with fixed numbers, so the check
            // does not depend on what the last battle came to.
            EXPECT_EQ(text(static_cast<const TextBox&>(*control)).toStdString(),
                      static_cast<const TextBox&>(*control).text())
                << control->name();
            ++checked;
        } else if (control->kind() == ControlKind::Label) {
            EXPECT_EQ(caption(static_cast<const Label&>(*control)).toStdString(),
                      static_cast<const Label&>(*control).caption())
                << control->name();
        }
    }
    // Only text boxes are counted. The minimum keeps the loop from passing with few or none of
    // them compared.
    EXPECT_GT(checked, 50);
    EXPECT_FALSE(plainText(form().txtBattleResults).isEmpty());
}

TEST_F(MainWindowTest, OpensAtTheDesignClientSizeAndLaysOutOnResize) {
    ScriptedRandom random;
    start(random);
    EXPECT_EQ(window->windowTitle(), "Haldrim");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_EQ(window->clientArea().size(), QSize(856, 640));
    // The form measures 15 units to a pixel: 856 pixels are 12840 units, less 240 gives 12600, and
    // 640 pixels are 9600, less 480 gives 9120.
    EXPECT_EQ(form().FrameCombat.geometry().width, 12600);
    EXPECT_EQ(form().FrameCombat.geometry().height, 9120);
    EXPECT_TRUE(widgetOf<QWidget>(form().FrameCombat).isVisible());
    EXPECT_FALSE(widgetOf<QWidget>(form().FrameArmy).isVisible());

    // The bars' heights are added so that 1000 by 700 pixels remain for the client area, or 15000
    // by 10500 units.
    window->resize(1000, 700 + window->menuBar()->height() + window->statusBar()->height());
    settle();
    EXPECT_EQ(form().TabStrip.geometry().width, 15000 - 60);
    EXPECT_EQ(form().FrameCombat.geometry().width, 15000 - 240);
    EXPECT_EQ(form().FrameMisc.geometry().height, 10500 - 480 - 120 - 360 - 120);
    // Back in pixels: 14760 units / 15 = 984 for the frame and 14940 / 15 = 996 for the tab strip.
    EXPECT_EQ(widgetOf<QWidget>(form().FrameCombat).width(), 984);
    EXPECT_EQ(widgetOf<TabStripWidget>(form().TabStrip).width(), 996);
}

// Captions measured in the window's own font: none is cut at the design size.
TEST_F(MainWindowTest, EveryCaptionOfTheCombatTabFitsItsControl) {
    ScriptedRandom random;
    start(random);
    for (const Control* control : combatControls()) {
        const QWidget& widget = *window->binder().widgetOf(*control);
        const QFontMetrics metrics(widget.font());
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            // The text is wrapped at the label's width with ample height to spare. A single word
            // that is too wide cannot be wrapped and shows up as excess width; too many lines show
            // up as excess height.
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, label->text());
            EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
            EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
            // Captions of one word or under 30 characters must also fit on a single line, even
            // where wrapping would make room for them.
            if (!label->text().contains(u' ') || label->text().size() < 30) {
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                    << label->text().toStdString();
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
            // Eight pixels are allowed for the button's edges. An ampersand in the text is
            // measured too, which only makes the check stricter.
            EXPECT_LE(metrics.horizontalAdvance(button->text()) + 8, button->width())
                << button->text().toStdString();
        } else if (const auto* check = qobject_cast<const QCheckBox*>(&widget)) {
            // The size hint is used because it includes the box and its gap as well as the text.
            EXPECT_LE(check->sizeHint().width(), check->width()) << check->text().toStdString();
        }
    }
}

}  // namespace
}  // namespace haldrim::test
