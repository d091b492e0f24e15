/*
 * Binds a hand-made list with one control of each kind to widgets, with no form behind it. A click
 * on a widget has to reach the control's handler, and a changed caption has to reach the widget
 * once the event loop has run. The binder lives in an inner block, while the controls and the root
 * outlast it, so a change made after its end is tried as well.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <vector>

#include "QtApplicationScope.h"
#include "form/Controls.h"
#include "gui/FormBinder.h"
#include "gui/LineWidget.h"
#include "gui/TabStripWidget.h"

namespace haldrim::test {
namespace {

// One control of each kind, outside any form: each gets the widget of its
// kind inside its frame, and an edit on it reaches the control.
class FormBinderListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }
};

TEST_F(FormBinderListTest, EveryKindOfAListBecomesItsWidget) {
    Frame frame("frame");
    Label label("label", "Caption");
    TextBox box("box");
    RichTextBox rich("rich");
    CommandButton button("button", "Go");
    CheckBox check("check", "Tick");
    OptionButton option("option", "Pick");
    ComboBox combo("combo");
    TabStripControl strip("strip");
    Line line("line", 0x808080);
    std::vector<Control*> controls{&frame, &label,  &box,   &rich,  &button,
                                   &check, &option, &combo, &strip, &line};
    // Ties the list to the number of kinds: a kind added to the program fails here until it has a
    // control in this test.
    ASSERT_EQ(controls.size(), kControlKindCount);
    for (Control* control : controls) {
        // The frame cannot be its own parent and stays at the top; the others go inside it, which
        // the check of parent widgets below relies on.
        if (control != &frame) {
            control->setParent(&frame);
        }
    }
    int clicks = 0;
    button.onClick = [&clicks] { ++clicks; };
    QWidget root;
    {
        FormBinder binder(controls, root, FormBinder::Options{15.0, 15.0, {}, {}});
        EXPECT_NE(qobject_cast<QGroupBox*>(binder.widgetOf(frame)), nullptr);
        EXPECT_EQ(qobject_cast<QLabel*>(binder.widgetOf(label))->text(), "Caption");
        EXPECT_NE(qobject_cast<QLineEdit*>(binder.widgetOf(box)), nullptr);
        EXPECT_NE(qobject_cast<QTextEdit*>(binder.widgetOf(rich)), nullptr);
        EXPECT_NE(qobject_cast<QCheckBox*>(binder.widgetOf(check)), nullptr);
        EXPECT_NE(qobject_cast<QRadioButton*>(binder.widgetOf(option)), nullptr);
        EXPECT_NE(qobject_cast<QComboBox*>(binder.widgetOf(combo)), nullptr);
        EXPECT_NE(qobject_cast<TabStripWidget*>(binder.widgetOf(strip)), nullptr);
        EXPECT_NE(qobject_cast<LineWidget*>(binder.widgetOf(line)), nullptr);
        for (Control* control : controls) {
            // Each widget carries its control's name, so it can be traced back to that control.
            EXPECT_EQ(binder.widgetOf(*control)->objectName().toStdString(), control->name());
            if (control != &frame) {
                EXPECT_EQ(binder.widgetOf(*control)->parentWidget(), binder.widgetOf(frame))
                    << control->name();
            }
        }
        auto* push = qobject_cast<QPushButton*>(binder.widgetOf(button));
        ASSERT_NE(push, nullptr);
        // The caption was plain "Go": the ampersand, Qt's mark for a keyboard mnemonic, is added
        // by the binder.
        EXPECT_EQ(push->text(), "&Go");
        push->click();
        EXPECT_EQ(clicks, 1);

        check.setCaption("Ticked");
        // The new caption waits for the event loop; without this the check box would still read
        // "Tick".
        QCoreApplication::processEvents();
        EXPECT_EQ(qobject_cast<QCheckBox*>(binder.widgetOf(check))->text(), "Ticked");
    }
    // The binder is gone: the controls tell no one.
    check.setCaption("Again");
}

}  // namespace
}  // namespace haldrim::test
