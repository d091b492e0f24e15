/*
 * Drives the army tab's real widgets with clicks, keys and wheel turns, then checks what the
 * widgets and the form model hold afterwards. The base fixture starts a Program on a fake
 * platform, loads its form, opens a window on it and finds the widget of a model control through
 * the window's binder. Input changes the model and the redraw follows when events are processed,
 * so the helpers that send input end with settle(). The derived fixtures write a catalogue of
 * their own into a temporary folder and start the program on it, to test long lists of misc rows.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakePlatform.h"
#include "QtApplicationScope.h"
#include "form/MainForm.h"
#include "gui/FormBinder.h"
#include "gui/MainWindow.h"
#include "gui/ScrollingGroupBox.h"
#include "gui/TabStripWidget.h"
#include "session/Program.h"

#include "core/Random.h"

namespace haldrim::test {
namespace {

// The started program in its window, with the shipped catalogue.
class ArmyTabWidgetTest : public ::testing::Test {
protected:
    // Qt widgets need a QApplication before the first one is built, so the scope is entered once
    // for the suite and left after its last test.
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    void SetUp() override {
        // Climbs from tests/gui/ArmyTabTest.cpp to the root of the source tree and takes its data
        // folder, so the sources must still lie where they were compiled.
        start((std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "data").string());
    }

    // Starts the program with the catalogue of the folder.
    void start(const std::string& folder) {
        // The order matters: the folder is set before the program loads, and the form is loaded
        // before the window is built on it. The closing settle() lets the first drawing finish
        // before a test reads a widget.
        platform.folder = folder;
        program = std::make_unique<Program>(platform, random);
        program->Form_Load();
        window = std::make_unique<MainWindow>(*program);
        window->show();
        settle();
    }

    void TearDown() override {
        // The window was built on the program, so it has to go first.
        window.reset();
        program.reset();
    }

    MainForm& form() { return program->form(); }

    // Finds the Qt widget that the binder keeps for a model control. A control without a widget,
    // or one of another widget class than asked for, gives null from the cast and fails the test
    // under the control's name. EXPECT is used because the ASSERT macros cannot stand in a
    // function that returns a value.
    template <typename Widget>
    Widget& widgetOf(const Control& control) {
        auto* widget = qobject_cast<Widget*>(window->binder().widgetOf(control));
        EXPECT_NE(widget, nullptr) << control.name();
        return *widget;
    }

    // Lets the binder redraw what the model changed.
    static void settle() { QCoreApplication::processEvents(); }

    // Selecting the old text first makes the first key replace it. The keys arrive one by one, so
    // typing "250" passes through "2" and "25" on the way.
    void type(const TextBox& box, const char* text) {
        auto& edit = widgetOf<QLineEdit>(box);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        settle();
    }

    // Types into the line edit inside an editable drop-down box. No Enter follows and the focus
    // stays in the box, so the text is typed but not picked.
    void typeInBox(const ComboBox& combo, const char* text) {
        auto& box = widgetOf<QComboBox>(combo);
        box.setFocus(Qt::TabFocusReason);
        box.lineEdit()->selectAll();
        QTest::keyClicks(box.lineEdit(), text);
        settle();
    }

    void clickOption(int index) {
        auto& option = widgetOf<QRadioButton>(*form().opt[index]);
        // Aims 6 pixels from the left edge, at the indicator. A radio button answers only over its
        // indicator and caption, so the middle of a wide one could miss.
        QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
        settle();
    }

    void clickTab(int tab) {
        QTabBar& bar = widgetOf<TabStripWidget>(form().TabStrip).tabBar();
        // The form counts its tabs from 1 and QTabBar from 0, so tab 1 is clicked at index 0.
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(tab - 1).center());
        settle();
    }

    static QStringList itemsOf(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i) {
            items.append(box.itemText(i));
        }
        return items;
    }

    // Members are destroyed in reverse order, so the platform and the random source outlive the
    // program that was built with them.
    FakePlatform platform;
    ScriptedRandom random;
    std::unique_ptr<Program> program;
    std::unique_ptr<MainWindow> window;
};

TEST_F(ArmyTabWidgetTest, ClickingAnOptionFillsItsCategoryBox) {
    auto& option = widgetOf<QRadioButton>(*form().opt[3]);
    EXPECT_EQ(option.text(), "Highly Disciplined (2-4)");
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    settle();
    EXPECT_TRUE(option.isChecked());
    const auto& category = widgetOf<QComboBox>(form().cmbOpt[0]);
    // The range in the caption, 2-4, becomes the three entries, and the first is taken at once.
    // With nothing else chosen, the total on this tab and Side A's total on the combat tab both
    // become 2.
    EXPECT_EQ(itemsOf(category), (QStringList{"+2", "+3", "+4"}));
    EXPECT_EQ(category.currentText(), "+2");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotal).text(), "2");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotalMod[0]).text(), "2");
}

TEST_F(ArmyTabWidgetTest, ClickingTheSelectedOptionKeepsTheValueInItsBox) {
    auto& option = widgetOf<QRadioButton>(*form().opt[3]);
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    settle();
    auto& category = widgetOf<QComboBox>(form().cmbOpt[0]);
    // Moves the value off the first entry. Otherwise a wrong refill of the box, which would bring
    // back "+2", could not be told from a value that was kept.
    category.setFocus();
    category.lineEdit()->selectAll();
    QTest::keyClicks(category.lineEdit(), "+4");
    settle();
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotal).text(), "4");

    // The option is already checked here. Both ways of pressing it again, mouse and Space, must
    // leave the list, the typed "+4" and the total alone.
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    QTest::keyClick(&option, Qt::Key_Space);
    settle();
    EXPECT_TRUE(option.isChecked());
    EXPECT_EQ(category.currentText(), "+4");
    EXPECT_EQ(itemsOf(category), (QStringList{"+2", "+3", "+4"}));
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotal).text(), "4");
}

TEST_F(ArmyTabWidgetTest, TypingACountUpdatesTheTotalAndTheCombatTabsRow) {
    type(form().txtUnitNum[2], "250");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotalNo).text(), "250");
    // Side A's unit 2 shows in combat row 2, while Side B's unit 0 below shows in row 8: both
    // sides share one array of rows.
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtANum[2]).text(), "250");
    clickTab(kTabSideB);
    // The total takes the number at the front of the text, 12 from "12abc", while the combat row
    // repeats the text as typed. With 12 on this side against 250 on the other, the ratio label
    // reads "< 1:1".
    type(form().txtUnitNum[0], "12abc");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotalNo).text(), "12");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtANum[8]).text(), "12abc");
    EXPECT_EQ(widgetOf<QLabel>(form().lblRatio).text(), "< 1:1");
}

TEST_F(ArmyTabWidgetTest, SwitchingTabsRestoresTheOtherArmy) {
    type(form().txtArmyName, "Iron Host");
    type(form().txtUnitNum[0], "300");
    clickTab(kTabSideB);
    EXPECT_EQ(form().selectedTab(), kTabSideB);
    // One set of widgets serves both armies, so after the switch the same boxes must show Side B's
    // still untouched values.
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtArmyName).text(), "");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtUnitNum[0]).text(), "0");
    auto& option = widgetOf<QRadioButton>(*form().opt[12]);
    QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
    settle();
    clickTab(kTabCombat);
    EXPECT_FALSE(widgetOf<QWidget>(form().FrameArmy).isVisible());
    clickTab(kTabSideA);
    EXPECT_TRUE(widgetOf<QWidget>(form().FrameArmy).isVisible());
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtArmyName).text(), "Iron Host");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtUnitNum[0]).text(), "300");
    // This is the same radio button that was checked for Side B. It must show Side A's state now,
    // while Side B's total of 4 stays on the combat tab.
    EXPECT_FALSE(option.isChecked());
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotalMod[1]).text(), "4");
    clickTab(kTabSideB);
    EXPECT_TRUE(option.isChecked());
    EXPECT_EQ(widgetOf<QComboBox>(form().cmbOpt[2]).currentText(), "+4");
}

// The focus leaves a drop-down box when its tab is left: what was typed
// stands, and no pick runs once "Run Combat" is shown.
TEST_F(ArmyTabWidgetTest, LeavingTheTabFromATypedLevelKeepsBothTotals) {
    // Focus events reach the widgets only in an active window, and this test depends on the level
    // box losing the focus when the tab changes.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    clickTab(kTabSideB);
    // Side B is filled in first, so that its level and count are already known when Side A's total
    // is worked out.
    typeInBox(form().cmbLevel, "2");
    type(form().txtUnitNum[0], "100");
    clickTab(kTabSideA);
    type(form().txtUnitNum[0], "300");
    clickOption(3);
    typeInBox(form().cmbLevel, "6");
    // Fixes the starting point while the level box still holds the focus. The same 9 must then
    // survive leaving the tab and coming back to it.
    ASSERT_EQ(form().txtTotal.text(), "9");
    clickTab(kTabCombat);
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotalMod[0]).text(), "9");
    // Side A's army keeps the level typed for Side B as its OtherLevel. Leaving Side A's level box
    // must not overwrite that 2 with its own 6.
    EXPECT_EQ(form().armies.SideArmy[0].OtherLevel, 2.0F);
    clickTab(kTabSideA);
    EXPECT_EQ(widgetOf<QLabel>(form().lblOtherLevel).text(), "2");
    EXPECT_EQ(widgetOf<QLabel>(form().lblLevelBonus).text(), "+3");
    EXPECT_EQ(widgetOf<QLineEdit>(form().txtTotal).text(), "9");
}

// Only a choice from the open list and a step of the arrow keys are picks;
// Enter and leaving the box pass on the typed text alone.
TEST_F(ArmyTabWidgetTest, ArrowKeysStepFromTheValueShownAndEnterPicksNothing) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    clickOption(3);
    ComboBox& combo = form().cmbOpt[0];
    int picks = 0;
    // Wraps the handler instead of replacing it. The old one is copied into the capture before the
    // assignment, so each pick is counted and still does its work.
    combo.onClick = [&picks, pick = combo.onClick] {
        ++picks;
        pick();
    };
    auto& box = widgetOf<QComboBox>(combo);
    typeInBox(combo, "+4");
    // Enter, and then the move of the focus to the army name, must both leave the count at 0.
    QTest::keyClick(&box, Qt::Key_Return);
    type(form().txtArmyName, "Host");
    EXPECT_EQ(picks, 0);

    // Each step starts from the value the one before it left, unless it types a new one, so the
    // order of the rows matters. The arrows go by value, not by place in the list: Down lowers and
    // Up raises. From "+4" Down gives "+3" and then "+2", where a further Down changes nothing and
    // counts no pick. A typed "+9" drops to the nearest lower entry, "+4", but has nothing above
    // it, so Up leaves it. Text without a number steps up to the lowest entry, "+2".
    const struct {
        const char* typed;
        Qt::Key key;
        const char* shown;
        int picks;
    } steps[] = {
        {"+4", Qt::Key_Down, "+3", 1},  {nullptr, Qt::Key_Down, "+2", 2}, {nullptr, Qt::Key_Down, "+2", 2},
        {nullptr, Qt::Key_Up, "+3", 3}, {"+9", Qt::Key_Down, "+4", 4},    {"+9", Qt::Key_Up, "+9", 4},
        {"abc", Qt::Key_Up, "+2", 5},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(::testing::Message() << (step.typed ? step.typed : "") << " " << step.shown);
        if (step.typed != nullptr) {
            typeInBox(combo, step.typed);
        }
        QTest::keyClick(&box, step.key);
        settle();
        EXPECT_EQ(box.currentText(), step.shown);
        EXPECT_EQ(combo.text(), step.shown);
        EXPECT_EQ(picks, step.picks);
        // This option is the only source of the total here, so the total equals the value shown
        // without its plus sign: "+3" gives "3".
        EXPECT_EQ(form().txtTotal.text(), std::string(step.shown).substr(step.shown[0] == '+' ? 1 : 0));
    }
}

// Rows alternate in shade, the first light grey, and the shade stays behind
// the box: a shaded box's indicator looks like an unshaded one's.
TEST_F(ArmyTabWidgetTest, MiscRowShadeLiesBehindTheCheckBoxOnly) {
    // The misc rows are counted from 1, so rows 1 and 2 need at least three elements.
    ASSERT_GE(form().chkMisc.size(), 3U);
    // Returns two colours of a row: the middle of its indicator, and a point just right of the
    // indicator near the top edge, where the row's background shows.
    const auto indicatorAndShade = [this](const CheckBox& row) {
        auto& box = widgetOf<QCheckBox>(row);
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        const QImage picture = box.grab().toImage();
        const qreal ratio = picture.devicePixelRatio();
        // The grabbed picture is in device pixels and the points are in widget units. At a ratio
        // of 2, the point (6, 8) is read at (12, 16).
        const auto at = [&](QPoint point) { return picture.pixelColor((QPointF(point) * ratio).toPoint()); };
        return std::pair{at(indicator.center()), at(QPoint(indicator.right() + 2, 1))};
    };
    const auto [shadedIndicator, shade] = indicatorAndShade(*form().chkMisc[1]);
    const auto [plainIndicator, face] = indicatorAndShade(*form().chkMisc[2]);
    EXPECT_EQ(shade, QColor(240, 240, 240));
    EXPECT_EQ(shadedIndicator, plainIndicator);
    EXPECT_NE(shadedIndicator, shade);
}

// Every caption of the army tab fits its widget (its ink, where rows are
// tighter than the face's line spacing), every widget lies inside its
// container, and no two widgets cover each other, except a category's value
// box over the empty end of its first option. The misc rows are stacked by
// their own rule and left out.
TEST_F(ArmyTabWidgetTest, EveryCaptionIsReadableAtTheDesignSize) {
    // Maps each widget back to the name of its control. It serves the failure messages and also
    // tells the form's own widgets from the helpers that Qt or the window adds.
    std::map<const QWidget*, std::string> names;
    for (const Control* control : form().controls()) {
        names[window->binder().widgetOf(*control)] = control->name();
    }
    const auto describe = [&names](const QWidget* widget) {
        return names[widget] + " \"" + widget->property("text").toString().toStdString() +
               widget->property("title").toString().toStdString() + "\"";
    };
    // The right edge of what a widget really draws. A radio button ends where its indicator and
    // caption end, however wide it is; other widgets count in full.
    const auto textEnd = [](const QWidget& widget) {
        if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
            return widget.x() + radio->sizeHint().width();
        }
        return widget.x() + widget.width();
    };
    auto& page = widgetOf<QWidget>(form().FrameArmy);
    const QWidget* misc = &widgetOf<QWidget>(form().FrameMisc);
    std::vector<QWidget*> containers{&page};
    for (QWidget* container : page.findChildren<QWidget*>()) {
        if (qobject_cast<QGroupBox*>(container) != nullptr && container != misc) {
            containers.push_back(container);
        }
    }
    for (QWidget* container : containers) {
        const QRect inside(QPoint(0, 0), container->size());
        std::vector<QWidget*> shown;
        // Only direct children are taken, because their geometry is relative to this container and
        // can be compared as it stands. Widgets deeper down are checked when their own group box
        // has its turn.
        for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden() && names.count(child) != 0 && child != misc) {
                shown.push_back(child);
            }
        }
        for (QWidget* child : shown) {
            EXPECT_TRUE(inside.contains(child->geometry())) << describe(child) << " leaves its container";
            const QFontMetrics metrics(child->font());
            if (const auto* label = qobject_cast<QLabel*>(child)) {
                EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << describe(child);
                EXPECT_GE(label->height(), metrics.tightBoundingRect(label->text()).height())
                    << describe(child);
            } else if (const auto* radio = qobject_cast<QRadioButton*>(child)) {
                EXPECT_LE(radio->sizeHint().width(), radio->width()) << describe(child);
                EXPECT_GE(radio->height(), metrics.tightBoundingRect(radio->text()).height())
                    << describe(child);
            } else if (const auto* group = qobject_cast<QGroupBox*>(child)) {
                // The extra 16 pixels here, and the 12 for buttons below, leave room for the frame
                // around the text.
                EXPECT_LE(metrics.horizontalAdvance(group->title()) + 16, group->width()) << describe(child);
            } else if (const auto* button = qobject_cast<QPushButton*>(child)) {
                EXPECT_LE(metrics.horizontalAdvance(button->text()) + 12, button->width()) << describe(child);
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                QWidget* first = shown[i];
                QWidget* second = shown[j];
                if (!first->geometry().intersects(second->geometry())) {
                    continue;
                }
                // Puts a drop-down box second, so the one allowed overlap, an option below its
                // value box, is recognised whichever of the two comes first. Two overlapping boxes
                // still fail, as the first is then no radio button.
                if (qobject_cast<QComboBox*>(first) != nullptr) {
                    std::swap(first, second);
                }
                // An option at x 10 whose caption needs 120 pixels ends at 130, so a value box may
                // start at 130 or further right.
                const bool valueOverEmptyEnd = qobject_cast<QRadioButton*>(first) != nullptr &&
                                               qobject_cast<QComboBox*>(second) != nullptr &&
                                               textEnd(*first) <= second->x();
                EXPECT_TRUE(valueOverEmptyEnd)
                    << describe(first) << " " << first->geometry().x() << "," << first->geometry().y() << " "
                    << first->width() << "x" << first->height() << " under " << describe(second) << " "
                    << second->geometry().x() << "," << second->geometry().y() << " " << second->width()
                    << "x" << second->height();
            }
        }
    }
}

// A started window whose catalogue holds Rows rows.
template <std::size_t Rows>
class RowsCatalogueTest : public ArmyTabWidgetTest {
protected:
    // Gives the test bodies the row count under a name, so that they need not repeat the template
    // argument.
    static constexpr std::size_t kRows = Rows;

    // Replaces the base set-up instead of extending it, so the program is started once, on the
    // temporary folder and not on the shipped data.
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        // Binary mode keeps the written "\r\n" as it is on every platform; text mode on Windows
        // would turn it into "\r\r\n".
        std::ofstream catalogue(folder.filePath("modif.txt").toStdString(), std::ios::binary);
        for (std::size_t row = 1; row <= kRows; ++row) {
            catalogue << "Row " << row << "\r\n1,3\r\n";
        }
        // Closing flushes the rows to disk, which must happen before the program reads them.
        catalogue.close();
        start(folder.path().toStdString());
    }

    QTemporaryDir folder;
};

using UncountedRowsTest = RowsCatalogueTest<102>;

TEST_F(UncountedRowsTest, RowsPastTheHundredthAreGreyedOutWithATip) {
    // Looks at both sides of the limit: row 100 is the last that counts and row 101 the first that
    // does not, together with the first and last rows of the catalogue.
    for (const std::size_t row : {std::size_t{1}, std::size_t{100}, std::size_t{101}, kRows}) {
        const bool counted = row <= 100;
        const auto& check = widgetOf<QCheckBox>(*form().chkMisc[row]);
        const auto& box = widgetOf<QComboBox>(*form().cmbMisc[row]);
        EXPECT_EQ(check.isEnabled(), counted) << row;
        EXPECT_EQ(box.isEnabled(), counted) << row;
        EXPECT_EQ(check.toolTip().isEmpty(), counted) << row;
        EXPECT_EQ(box.toolTip(), check.toolTip()) << row;
        // Greyed-out rows must still be there. isVisibleTo() asks whether a row is hidden, not
        // whether it is scrolled into view, so it holds for row 102 too.
        EXPECT_TRUE(check.isVisibleTo(window.get())) << row;
    }
}

// More catalogue rows than the misc frame shows at the design size.
class LongCatalogueTest : public RowsCatalogueTest<40> {
protected:
    ScrollingGroupBox& frame() { return widgetOf<ScrollingGroupBox>(form().FrameMisc); }

    // Where the widget lies inside the frame's visible row area.
    bool shown(const QWidget& row) {
        const QWidget& viewport = *frame().scrollArea().viewport();
        const QRect place(row.mapTo(&viewport, QPoint(0, 0)), row.size());
        return viewport.rect().contains(place);
    }
};

TEST_F(LongCatalogueTest, FrameKeepsItsPlaceAndRowsTheirsUntilScrolled) {
    // Element 0 stands for no catalogue row, hence one element more than there are rows.
    ASSERT_EQ(form().chkMisc.size(), kRows + 1);
    const Rect& place = form().FrameMisc.geometry();
    // The model measures in units of which 15 make a pixel, so a width of 3000 becomes 200 pixels.
    // Forty rows must not stretch the frame.
    EXPECT_EQ(frame().size(), QSize(qRound(place.width / 15.0F), qRound(place.height / 15.0F)));
    for (const std::size_t row : {std::size_t{1}, std::size_t{2}, kRows}) {
        const QWidget& check = widgetOf<QCheckBox>(*form().chkMisc[row]);
        // Rows lie 20 pixels apart, so row 1 starts at 20, row 2 at 40 and row 40 at 800, below
        // the visible part.
        EXPECT_EQ(check.mapTo(&frame(), QPoint(0, 0)), QPoint(8, 20 * static_cast<int>(row))) << row;
    }
    EXPECT_TRUE(shown(widgetOf<QCheckBox>(*form().chkMisc[1])));
    EXPECT_FALSE(shown(widgetOf<QCheckBox>(*form().chkMisc[kRows])));
}

TEST_F(LongCatalogueTest, LastRowCanBeScrolledIntoViewAndChecked) {
    QScrollBar& bar = *frame().scrollArea().verticalScrollBar();
    ASSERT_TRUE(bar.isVisible());
    bar.setValue(bar.maximum());
    settle();
    auto& last = widgetOf<QCheckBox>(*form().chkMisc[kRows]);
    ASSERT_TRUE(shown(last));
    const QPoint onIndicator(6, last.height() / 2);
    // The simulated click goes straight to the check box even if something covers it. This line
    // shows that a real pointer at that point would hit the box too.
    EXPECT_EQ(window->childAt(last.mapTo(window.get(), onIndicator)), &last);
    QTest::mouseClick(&last, Qt::LeftButton, {}, onIndicator);
    settle();
    EXPECT_TRUE(form().chkMisc[kRows]->checked());
    EXPECT_TRUE(last.isChecked());
    EXPECT_TRUE(last.font().bold());
}

// The wheel turned while scrolling the frame moves the frame, not the value of
// the box it passes over; over the box that holds the focus it steps the value.
TEST_F(LongCatalogueTest, TheWheelScrollsTheFrameUnlessTheBoxHoldsTheFocus) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ComboBox& combo = *form().cmbMisc[2];
    auto& box = widgetOf<QComboBox>(combo);
    QScrollBar& bar = *frame().scrollArea().verticalScrollBar();
    const std::string value = combo.text();
    ASSERT_EQ(bar.value(), 0);
    // As the window system delivers a turn: to the widget under the pointer,
    // then up through its parents while each ignores it.
    const auto turnWheel = [&box](int delta) {
        const QPointF middle(box.width() / 2.0, box.height() / 2.0);
        for (QWidget* widget = &box; widget != nullptr; widget = widget->parentWidget()) {
            // Position and acceptance belong to one receiver, so each parent gets a new event with
            // the point in its own coordinates.
            const QPointF at = box.mapTo(widget, middle);
            QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            if (QApplication::sendEvent(widget, &wheel) && wheel.isAccepted()) {
                break;
            }
        }
        settle();
    };
    // A delta of 120 is one notch and a negative one turns the wheel towards the user, so this
    // scrolls down three notches.
    for (int notch = 0; notch < 3; ++notch) {
        turnWheel(-120);
    }
    EXPECT_GT(bar.value(), 0);
    EXPECT_EQ(combo.text(), value);
    EXPECT_FALSE(box.hasFocus());

    bar.setValue(0);
    box.setFocus(Qt::TabFocusReason);
    settle();
    turnWheel(120);
    // With the focus in the box, one notch upwards raises its value to "+2".
    EXPECT_EQ(combo.text(), "+2");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(LongCatalogueTest, TheFocusedRowIsScrolledIntoView) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto& last = widgetOf<QComboBox>(*form().cmbMisc[kRows]);
    last.setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_TRUE(shown(last));
    auto& first = widgetOf<QCheckBox>(*form().chkMisc[1]);
    first.setFocus(Qt::BacktabFocusReason);
    settle();
    EXPECT_TRUE(shown(first));

    // Tab walks through the rows and each one it reaches is shown.
    std::size_t rowsReached = 0;
    // Each row has two tab stops, its check box and its value box, so 40 rows make 80 steps. The
    // walk starts on row 1's check box and looks before it presses Tab. The final count of 80
    // therefore also proves that no Tab left the rows early.
    for (std::size_t step = 0; step < 2 * kRows; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (frame().rowArea().isAncestorOf(focused)) {
            ++rowsReached;
            EXPECT_TRUE(shown(*focused)) << step;
        }
        QTest::keyClick(focused, Qt::Key_Tab);
        settle();
    }
    EXPECT_EQ(rowsReached, 2 * kRows);
}

}  // namespace
}  // namespace haldrim::test
