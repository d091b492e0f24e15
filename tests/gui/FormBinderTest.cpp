/*
 * Binds a bare main form to real widgets and checks the traffic between them both ways. A change
 * to a control shows only once the event loop runs, so tests call settle() between changing the
 * model and reading a widget, while keys and clicks on a widget reach the control and run its
 * handler. Tests that depend on the widget's kind, the twip scale or the tab order change the form
 * first and call bind() again, so that a fresh binder starts from the form as it then stands.
 * Handlers are installed by the tests themselves, mostly to count or record runs.
 */
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "StaticControls.h"
#include "form/MainForm.h"
#include "form/ModelSnapshot.h"
#include "gui/FormBinder.h"
#include "gui/LineWidget.h"
#include "gui/TabStripWidget.h"

#include "core/Random.h"

namespace haldrim::test {
namespace {

// A bare form, without handlers of its own, bound to widgets under a root.
class FormBinderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    void SetUp() override {
        root.resize(900, 700);
        // A child counts as visible only when its ancestors are, so the checks of isVisible() need
        // a root that is shown.
        root.show();
        bind();
    }

    void bind() {
        // The old binder goes first. The assignment alone would build the new one while the old
        // was still attached to the same form and root.
        binder.reset();
        binder = std::make_unique<FormBinder>(form, root);
    }

    template <typename Widget>
    Widget& widgetOf(const Control& control) {
        // A missing widget and one of another class both end as null here, since qobject_cast
        // passes null through; the exception then names the control.
        auto* widget = qobject_cast<Widget*>(binder->widgetOf(control));
        if (widget == nullptr) {
            throw std::logic_error("no widget of that type for " + control.name());
        }
        return *widget;
    }

    static void settle() { QCoreApplication::processEvents(); }

    // Where Tab goes from widget: the chain also holds frames and labels,
    // which Tab passes over.
    static QWidget* nextTabStop(QWidget& widget) {
        QWidget* next = widget.nextInFocusChain();
        // The focus chain is a ring. Coming back to the start ends the search, so a widget with no
        // other tab stop is its own successor.
        while (next != &widget && (next->focusPolicy() & Qt::TabFocus) == 0) {
            next = next->nextInFocusChain();
        }
        return next;
    }

    // The order matters: the form takes the platform and the random source, and the binder,
    // declared last, is destroyed while the form and the root still exist.
    FakePlatform platform;
    ScriptedRandom random;
    MainForm form{platform, random};
    QWidget root;
    std::unique_ptr<FormBinder> binder;
};

TEST_F(FormBinderTest, ModelChangesShowOnlyOnceTheEventLoopRuns) {
    auto& result = widgetOf<QLineEdit>(form.txtResult[0]);
    auto& winner = widgetOf<QLabel>(form.lblWinner);
    // A thousand changes without an event loop round: the widget must still show the old "0" and
    // afterwards jump straight to the last value.
    for (int i = 1; i <= 1000; ++i) {
        form.txtResult[0].setText(std::to_string(i));
    }
    form.lblWinner.setCaption("Tie!");

    EXPECT_EQ(result.text(), "0");
    EXPECT_EQ(winner.text(), " Side A ");
    settle();
    EXPECT_EQ(result.text(), "1000");
    EXPECT_EQ(winner.text(), "Tie!");

    // A second change after the first repaint shows that the binder goes on listening.
    form.txtResult[0].setText("7");
    settle();
    EXPECT_EQ(result.text(), "7");
}

TEST_F(FormBinderTest, ARestoredSnapshotIsRepaintedWithoutRunningAHandler) {
    const ModelSnapshot before = takeSnapshot(form);
    form.txtResult[0].setText("23");
    form.lblWinner.setCaption("Tie!");
    form.chkPlus5.setChecked(true);
    form.cmbOpt[2].setText("+4");
    settle();
    // The handlers are put in after the edits have settled, so any run counted could come only
    // from the restore or from its repaint.
    int runs = 0;
    form.txtResult[0].onChange = [&runs] { ++runs; };
    form.chkPlus5.onClick = [&runs] { ++runs; };
    form.cmbOpt[2].onChange = [&runs] { ++runs; };

    restoreSnapshot(form, before);
    settle();

    EXPECT_EQ(widgetOf<QLineEdit>(form.txtResult[0]).text(), "0");
    EXPECT_EQ(widgetOf<QLabel>(form.lblWinner).text(), " Side A ");
    EXPECT_FALSE(widgetOf<QCheckBox>(form.chkPlus5).isChecked());
    EXPECT_EQ(widgetOf<QComboBox>(form.cmbOpt[2]).currentText(), "0");
    EXPECT_EQ(runs, 0);
}

TEST_F(FormBinderTest, TypingRunsTheHandlerPerKeyAndIsNotEchoedBack) {
    std::vector<std::string> seen;
    form.txtLoses[3].onChange = [this, &seen] { seen.push_back(form.txtLoses[3].text()); };
    auto& edit = widgetOf<QLineEdit>(form.txtLoses[3]);
    // With the old text selected, the first key replaces it; the handler therefore sees "4" and
    // then "42".
    edit.selectAll();
    QTest::keyClicks(&edit, "42");
    settle();

    EXPECT_EQ(seen, (std::vector<std::string>{"4", "42"}));
    EXPECT_EQ(form.txtLoses[3].text(), "42");
    EXPECT_EQ(edit.text(), "42");

    // Typing 0 after the 4 of "42" gives "402" with the cursor at 2. Had the control's text been
    // written back to the widget, setText would have put the cursor at the end, at 3.
    edit.setCursorPosition(1);
    QTest::keyClicks(&edit, "0");
    settle();
    EXPECT_EQ(form.txtLoses[3].text(), "402");
    EXPECT_EQ(edit.cursorPosition(), 2);
}

TEST_F(FormBinderTest, MultiLineBoxesEditBothWays) {
    TextBox& box = form.txtArmyName;
    // Set before bind(), which then makes a QPlainTextEdit for this box in place of a QLineEdit.
    box.setMultiLine(true, true);
    int changes = 0;
    box.onChange = [&changes] { ++changes; };
    bind();
    auto& edit = widgetOf<QPlainTextEdit>(box);
    EXPECT_EQ(edit.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    box.setText("first\nsecond");
    settle();
    EXPECT_EQ(edit.toPlainText(), "first\nsecond");
    // Setting the text from code runs the handler once; showing it in the widget must not report
    // it back as a second change.
    EXPECT_EQ(changes, 1);

    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "!");
    settle();
    EXPECT_EQ(box.text(), "first\nsecond!");
    // One key more, one change more.
    EXPECT_EQ(changes, 2);
}

TEST_F(FormBinderTest, HandlerChangesOfOtherControlsFollowAnEdit) {
    // The handler changes a control other than the one being edited, and that label must be
    // repainted too.
    form.txtResult[0].onChange = [this] { form.lblWinBy.setCaption(form.txtResult[0].text() + " points"); };
    auto& edit = widgetOf<QLineEdit>(form.txtResult[0]);
    edit.selectAll();
    QTest::keyClicks(&edit, "9");
    settle();
    EXPECT_EQ(widgetOf<QLabel>(form.lblWinBy).text(), "9 points");
}

TEST_F(FormBinderTest, ButtonsAndCheckBoxesRunTheirHandlers) {
    int clicks = 0;
    form.cmdRollAll.onClick = [&clicks] { ++clicks; };
    std::vector<bool> checks;
    // The handler reads the control itself, so the recorded values show that the new state is in
    // place before the handler runs.
    form.chkPlus5.onClick = [this, &checks] { checks.push_back(form.chkPlus5.checked()); };

    widgetOf<QPushButton>(form.cmdRollAll).click();
    auto& check = widgetOf<QCheckBox>(form.chkPlus5);
    check.click();
    check.click();
    settle();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(checks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(check.isChecked());

    form.chkPlus5.setChecked(true);
    settle();
    EXPECT_TRUE(check.isChecked());
}

TEST_F(FormBinderTest, OptionButtonsMirrorTheirGroup) {
    // Both buttons have to belong to one group, as selecting either is expected to clear the
    // other.
    OptionButton& first = *form.opt[0];
    OptionButton& second = *form.opt[1];
    int clicks = 0;
    first.onClick = [&clicks] { ++clicks; };
    auto& firstWidget = widgetOf<QRadioButton>(first);
    auto& secondWidget = widgetOf<QRadioButton>(second);

    firstWidget.click();
    settle();
    EXPECT_TRUE(first.selected());
    EXPECT_TRUE(firstWidget.isChecked());

    secondWidget.click();
    settle();
    // The first button is cleared in the model and on the screen, though only the second was
    // clicked.
    EXPECT_FALSE(first.selected());
    EXPECT_FALSE(firstWidget.isChecked());
    EXPECT_TRUE(secondWidget.isChecked());

    firstWidget.click();
    settle();
    // The first and third clicks count; losing the selection to the second button runs nothing on
    // the first.
    EXPECT_EQ(clicks, 2);

    // A click on the selected button keeps it selected and runs nothing.
    firstWidget.click();
    firstWidget.click();
    settle();
    EXPECT_TRUE(firstWidget.isChecked());
    EXPECT_TRUE(first.selected());
    EXPECT_EQ(clicks, 2);

    // Code that selects it still runs its handler.
    first.setSelected(true);
    EXPECT_EQ(clicks, 3);
}

TEST_F(FormBinderTest, ComboBoxTypingChangesAndPickingClicks) {
    ComboBox& combo = form.cmbLevel;
    std::vector<std::string> changes;
    std::vector<std::string> clicks;
    // The two lists keep apart what the control keeps apart: typing is a change, picking an item
    // is a click.
    combo.onChange = [&] { changes.push_back(combo.text()); };
    combo.onClick = [&] { clicks.push_back(combo.text()); };
    auto& box = widgetOf<QComboBox>(combo);
    ASSERT_EQ(box.count(), 20);
    EXPECT_EQ(box.currentText(), "1");

    box.lineEdit()->selectAll();
    QTest::keyClicks(box.lineEdit(), "7");
    QTest::keyClick(&box, Qt::Key_Down);
    settle();

    // Still only the typed "7": the Down key picked an item, which went to the clicks alone.
    EXPECT_EQ(changes, (std::vector<std::string>{"7"}));
    ASSERT_EQ(clicks.size(), 1U);
    // Which item Down lands on is left open; the control, its handler and the widget only have to
    // agree on it.
    EXPECT_EQ(combo.text(), clicks.front());
    EXPECT_EQ(box.currentText(), QString::fromStdString(combo.text()));
    EXPECT_EQ(box.count(), 20);
}

TEST_F(FormBinderTest, LongItemListIsReplacedWholeAndKeepsTheText) {
    std::vector<std::string> items;
    // From -32000 to 32000 with zero makes 64001 items, the last at index 64000. They are written
    // without a plus sign, so "+3" is not among them and has to survive as free text.
    for (int value = -32000; value <= 32000; ++value) {
        items.push_back(std::to_string(value));
    }
    form.cmbOpt[2].setText("+3");
    form.cmbOpt[2].setItems(items);
    settle();

    auto& box = widgetOf<QComboBox>(form.cmbOpt[2]);
    ASSERT_EQ(box.count(), 64001);
    EXPECT_EQ(box.itemText(64000), "32000");
    EXPECT_EQ(box.currentText(), "+3");

    // Cutting the list down to two items must not touch the text either.
    form.cmbOpt[2].setItems({"a", "b"});
    settle();
    EXPECT_EQ(box.count(), 2);
    EXPECT_EQ(box.currentText(), "+3");
}

TEST_F(FormBinderTest, ARangeIsListedWithoutAnItemOrAViewPerValue) {
    ComboBox& combo = form.cmbOpt[2];
    std::vector<std::string> clicks;
    combo.onClick = [&] { clicks.push_back(combo.text()); };
    // The row of a value is the value plus 32000: row 0 is "-32000", row 32000 is "+0" and row
    // 32003 is "+3".
    combo.setItems(ValueList::signedRange(-32000, 32000));
    combo.setText("+7");
    settle();

    auto& box = widgetOf<QComboBox>(combo);
    ASSERT_EQ(box.count(), 64001);
    EXPECT_EQ(box.itemText(0), "-32000");
    EXPECT_EQ(box.itemText(32000), "+0");
    EXPECT_EQ(box.currentText(), "+7");
    // The drop-down list is only made when it is first shown.
    EXPECT_EQ(box.findChild<QAbstractItemView*>(), nullptr);

    // Opening the drop-down makes the list view, so view() is asked for only after the check that
    // none existed.
    box.showPopup();
    auto* list = qobject_cast<QListView*>(box.view());
    ASSERT_NE(list, nullptr);
    // Lets the view take one row's size for all, and so avoid measuring 64001 of them.
    EXPECT_TRUE(list->uniformItemSizes());
    // Moves the highlight only; the Return key below makes the choice, which must run onClick
    // exactly once.
    list->setCurrentIndex(box.model()->index(32003, 0));
    QTest::keyClick(list, Qt::Key_Return);
    settle();
    EXPECT_EQ(clicks, (std::vector<std::string>{"+3"}));
    EXPECT_EQ(box.currentText(), "+3");
}

TEST_F(FormBinderTest, TabClicksSelectTheTabCountedFromOne) {
    form.TabStrip.addTab("One", "first");
    form.TabStrip.addTab("Two");
    form.TabStrip.addTab("Three");
    std::vector<int> selected;
    form.TabStrip.onClick = [&] { selected.push_back(form.TabStrip.selectedIndex()); };
    settle();
    QTabBar& bar = widgetOf<TabStripWidget>(form.TabStrip).tabBar();
    ASSERT_EQ(bar.count(), 3);
    EXPECT_EQ(bar.tabToolTip(0), "first");
    EXPECT_EQ(bar.currentIndex(), 0);

    // The strip needs a real size, so that the tab to be clicked lies within the widget: 12840
    // twips at 15 to the pixel are 856 pixels.
    form.TabStrip.setGeometry({0, 45, 12840, 9255});
    settle();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(2).center());
    // The bar counts from zero and the control from one: a click on the bar's tab 2 selects 3, and
    // select(2) below lights the bar's tab 1.
    EXPECT_EQ(selected, (std::vector<int>{3}));

    form.TabStrip.select(2);
    settle();
    EXPECT_EQ(bar.currentIndex(), 1);
    // Selecting from code runs the handler as a click does.
    EXPECT_EQ(selected, (std::vector<int>{3, 2}));
}

TEST_F(FormBinderTest, LooksOfAControlAreReflected) {
    Label& label = form.lblRatio;
    // Several looks change before a single settle(), so one repaint has to carry them all.
    label.setVisible(false);
    label.setEnabled(false);
    label.setToolTip("ratio");
    label.setBold(true);
    label.setPointSize(14);
    label.setBackColor(0x102030);
    label.setAlignment(Label::Alignment::Right);
    settle();

    auto& widget = widgetOf<QLabel>(label);
    // isHidden() asks about the widget's own state, whereas isVisible() would also be false
    // because of a hidden ancestor.
    EXPECT_TRUE(widget.isHidden());
    EXPECT_FALSE(widget.isEnabled());
    EXPECT_EQ(widget.toolTip(), "ratio");
    EXPECT_TRUE(widget.font().bold());
    EXPECT_EQ(widget.font().pointSizeF(), 14.0);
    EXPECT_TRUE(widget.autoFillBackground());
    // The colour is read as 0xRRGGBB. The three bytes differ, so swapped red and blue would show.
    EXPECT_EQ(widget.palette().color(QPalette::Window), QColor(0x10, 0x20, 0x30));
    EXPECT_TRUE(widget.alignment() & Qt::AlignRight);

    label.setVisible(true);
    label.setEnabled(true);
    label.setBold(false);
    // A size of 0 stands for no size of its own: the label returns to its parent's font size.
    label.setPointSize(0);
    settle();
    EXPECT_TRUE(widget.isVisible());
    EXPECT_TRUE(widget.isEnabled());
    EXPECT_FALSE(widget.font().bold());
    EXPECT_EQ(widget.font().pointSizeF(), widget.parentWidget()->font().pointSizeF());
}

TEST_F(FormBinderTest, GeometryIsTwipsOverTwipsPerPixelWithinTheParent) {
    form.Frame7.setGeometry({120, 2040, 8775, 5895});
    form.txtLoses[0].setGeometry({3120, 480, 855, 285});
    settle();
    // At 15 twips to the pixel, 120, 2040, 8775 and 5895 become 8, 136, 585 and 393.
    EXPECT_EQ(widgetOf<QGroupBox>(form.Frame7).geometry(), QRect(8, 136, 585, 393));
    EXPECT_EQ(binder->widgetOf(form.txtLoses[0])->geometry(), QRect(208, 32, 57, 19));
    // Positions count from the parent widget, so the box's 3120 twips give 208 pixels inside
    // frmSideA, not inside the root.
    EXPECT_EQ(binder->widgetOf(form.txtLoses[0])->parentWidget(), binder->widgetOf(form.frmSideA));

    platform.twipsX = 12.0;
    platform.twipsY = 10.0;
    // A new binder takes up the new scale. Across, 3120 / 12 is 260 and 855 / 12 is 71.25, shown
    // as 71; down, 480 / 10 is 48 and 285 / 10 is 28.5, shown as 29.
    bind();
    EXPECT_EQ(binder->widgetOf(form.txtLoses[0])->geometry(), QRect(260, 48, 71, 29));
}

TEST_F(FormBinderTest, KindsBecomeTheirWidgets) {
    form.Frame7.setCaption("Apply Casualties");
    settle();
    EXPECT_EQ(widgetOf<QGroupBox>(form.Frame7).title(), "Apply Casualties");
    // Not every frame turns into a group box: this one gets another widget, placed directly under
    // the root.
    EXPECT_EQ(qobject_cast<QGroupBox*>(binder->widgetOf(form.FrameCombat)), nullptr);
    EXPECT_EQ(binder->widgetOf(form.FrameCombat)->parentWidget(), &root);
    EXPECT_TRUE(widgetOf<QTextEdit>(form.txtBattleResults).isReadOnly());

    // The negative height draws the line upwards, from y = 20 to y = 10 in pixels. The widget
    // therefore starts at the upper end, and each side is one pixel longer than the span, 101 by
    // 11, so that both end points fit.
    Line& line = test::addLine(form, form.FrameCombat, 0xFF0000, {150, 300, 1500, -150});
    settle();
    EXPECT_EQ(widgetOf<LineWidget>(line).geometry(), QRect(10, 10, 101, 11));
}

TEST_F(FormBinderTest, ControlsCreatedLaterGetWidgets) {
    // The row is added after the binder was built, without a new bind(): its widgets must appear
    // once the event loop has run.
    auto [check, combo] = form.addMiscRow();
    check->setCaption("Flanking (+2)");
    check->setVisible(true);
    settle();
    auto& widget = widgetOf<QCheckBox>(*check);
    EXPECT_EQ(widget.text(), "Flanking (+2)");
    // Asks for an ancestor and not for the direct parent, so a container in between would be
    // accepted.
    EXPECT_TRUE(binder->widgetOf(form.FrameMisc)->isAncestorOf(&widget));
    EXPECT_NE(qobject_cast<QComboBox*>(binder->widgetOf(*combo)), nullptr);
}

// Each unit row shows its count to the left of its type, the reverse of the
// order the controls were made in: Tab must follow the screen, not creation.
TEST_F(FormBinderTest, TabFollowsTheLayoutsReadingOrder) {
    for (int i = 0; i < kUnitRows; ++i) {
        // Rows stand 300 twips apart and boxes are 285 high, so rows do not overlap and the
        // reading order is clear.
        const float top = 300.0F * static_cast<float>(i);
        form.txtUnitNum[i].setGeometry({0.0F, top, 1000.0F, 285.0F});
        form.txtUnitType[i].setGeometry({1200.0F, top, 1000.0F, 285.0F});
    }
    // The geometry changed after the first binding, so the tab order is taken anew from the
    // finished layout.
    bind();
    for (int i = 0; i < kUnitRows; ++i) {
        EXPECT_EQ(nextTabStop(widgetOf<QLineEdit>(form.txtUnitNum[i])),
                  &widgetOf<QLineEdit>(form.txtUnitType[i]))
            << "row " << i;
    }
    // The step from the end of one row to the start of the next; the last row has no successor and
    // is left out.
    for (int i = 0; i + 1 < kUnitRows; ++i) {
        EXPECT_EQ(nextTabStop(widgetOf<QLineEdit>(form.txtUnitType[i])),
                  &widgetOf<QLineEdit>(form.txtUnitNum[i + 1]))
            << "row " << i;
    }
}

TEST_F(FormBinderTest, RichTextBoxesRenderTheirDocument) {
    RichDocument document;
    document.appendText("Bold!", true);
    document.startParagraph();
    document.appendText("Plain", false);
    // The control shares a const copy, so later edits to the local document could not reach it.
    form.txtVictorDesc.setDocument(std::make_shared<const RichDocument>(document));
    settle();
    auto& view = widgetOf<QTextEdit>(form.txtVictorDesc);
    EXPECT_EQ(view.toPlainText(), "Bold!\nPlain");
    // The first fragment of the first block is "Bold!", so this shows that the format came across
    // along with the text.
    EXPECT_TRUE(view.document()->begin().begin().fragment().charFormat().font().bold());
}

}  // namespace
}  // namespace haldrim::test
