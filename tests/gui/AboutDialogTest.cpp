/*
 * Checks the dialog that turns the About form into Qt widgets. The fixture loads the form and
 * leaves building the dialog to open, so a test can change the form first and then look at the
 * resulting widgets. Widgets are found by the names of their controls, and their places are
 * compared in pixels.
 */
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "QtApplicationScope.h"
#include "gui/AboutDialog.h"
#include "gui/LineWidget.h"

#include "ui/AboutBox.h"

namespace haldrim::test {
namespace {

// A twip is 1/1440 of an inch, so at 96 dots per inch one pixel is 1440 / 96 = 15 twips.
constexpr double kTwipsPerPixel = 15.0;

// A loaded About box in its dialog at 96 dots per inch.
class AboutDialogTest : public ::testing::Test {
protected:
    // The Qt application is entered once for the whole suite and left after its last test, as
    // widgets need one to exist.
    static void SetUpTestSuite() { QtApplicationScope::enter(); }
    static void TearDownTestSuite() { QtApplicationScope::leave(); }

    AboutDialogTest() { about.Form_Load(); }

    // Has to run before child or placeInDialog, which both go through the dialog made here.
    // Changes to the form that should show at once are made before this call.
    AboutDialog& open() {
        dialog = std::make_unique<AboutDialog>(about, kTwipsPerPixel, kTwipsPerPixel, QFont());
        QCoreApplication::processEvents();
        return *dialog;
    }

    // Returns a reference, so a missing widget cannot be reported by a null result; it throws
    // instead, and GoogleTest counts the exception as a failure of that test.
    template <typename Widget>
    Widget& child(const char* name) {
        auto* widget = dialog->findChild<Widget*>(name);
        if (widget == nullptr) {
            throw std::logic_error(std::string("no widget ") + name);
        }
        return *widget;
    }

    // Maps the widget's corner to the dialog's coordinates, so widgets nested in other widgets are
    // compared on the same footing as direct children.
    QRect placeInDialog(const QWidget& widget) const {
        return {widget.mapTo(dialog.get(), QPoint(0, 0)), widget.size()};
    }

    // The dialog is built from this form and declared after it, so it is destroyed first.
    FrmAbout about;
    std::unique_ptr<AboutDialog> dialog;
};

TEST_F(AboutDialogTest, LabelsShowTheirTextsAtTheirPlaces) {
    open();
    EXPECT_EQ(dialog->windowTitle(), "About Haldrim");
    EXPECT_EQ(dialog->size(), QSize(381, 289));
    // Places may reach past the dialog's edges: Label1 starts at -8 and is 473 wide in a dialog
    // 381 wide.
    const struct {
        const char* name;
        const char* text;
        QRect place;
        Qt::Alignment alignment;
    } cases[] = {
        {"lblTitle", "Haldrim", {126, 16, 203, 32}, Qt::AlignLeft},
        {"lblVersion", "Version 1.5.21", {126, 52, 203, 15}, Qt::AlignLeft},
        {"Label1", "Open Gaming License Version 1.0a", {-8, 104, 473, 17}, Qt::AlignHCenter},
        {"lblDisclaimer",
         "Disclaimer: Use this program at your own risk.",
         {17, 263, 258, 55},
         Qt::AlignLeft},
    };
    for (const auto& c : cases) {
        const auto& label = child<QLabel>(c.name);
        EXPECT_EQ(label.text(), c.text) << c.name;
        EXPECT_EQ(placeInDialog(label), c.place) << c.name;
        // The mask drops the vertical flags, so only the horizontal part is compared.
        EXPECT_EQ(label.alignment() & Qt::AlignHorizontal_Mask, c.alignment) << c.name;
        EXPECT_TRUE(label.wordWrap()) << c.name;
    }
    const auto& title = child<QLabel>("lblTitle");
    EXPECT_TRUE(title.font().bold());
    EXPECT_EQ(title.font().pointSizeF(), 12.0);
    EXPECT_TRUE(child<QLabel>("Label1").font().bold());
    EXPECT_FALSE(child<QLabel>("lblVersion").font().bold());
}

// The dialog once showed every label but a centred one flush left.
TEST_F(AboutDialogTest, ARightAlignedLabelShowsRightAligned) {
    about.lblVersion.setAlignment(Label::Alignment::Right);
    open();
    EXPECT_EQ(child<QLabel>("lblVersion").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(child<QLabel>("Label1").alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
}

TEST_F(AboutDialogTest, NoticeIconLinesAndButtonAreAtTheirPlaces) {
    open();
    const auto& notice = child<QPlainTextEdit>("TextOGL");
    EXPECT_EQ(notice.toPlainText().toStdString(), about.TextOGL.text());
    EXPECT_TRUE(notice.isReadOnly());
    EXPECT_EQ(notice.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(notice.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(placeInDialog(notice), QRect(8, 128, 369, 119));

    const auto& icon = child<QLabel>("picIcon");
    EXPECT_EQ(placeInDialog(icon), QRect(8, 8, 112, 112));
    EXPECT_EQ(icon.pixmap().size(), QSize(108, 108));

    // The grey line lies under the white one.
    const auto& grey = child<LineWidget>("Line1(1)");
    const auto& white = child<LineWidget>("Line1(0)");
    EXPECT_EQ(grey.geometry(), QRect(6, 251, 372, 1));
    EXPECT_EQ(white.geometry(), QRect(7, 252, 371, 1));
    const QObjectList& children = dialog->children();
    // Qt draws later siblings over earlier ones, so the order among the children decides which
    // line is on top.
    EXPECT_LT(children.indexOf(&grey), children.indexOf(&white));

    const auto& ok = child<QPushButton>("cmdOK");
    EXPECT_EQ(ok.text(), "&OK");
    EXPECT_EQ(placeInDialog(ok), QRect(283, 263, 84, 23));
    EXPECT_TRUE(ok.isDefault());
}

TEST_F(AboutDialogTest, OkHasTheFocusAndItsClickRunsTheHandler) {
    int clicks = 0;
    about.cmdOK.onClick = [&clicks] { ++clicks; };
    open();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // focusWidget on the dialog names the child that would have the focus, so the check does not
    // depend on the window system making the dialog active.
    EXPECT_EQ(dialog->focusWidget(), &child<QPushButton>("cmdOK"));
    QTest::mouseClick(&child<QPushButton>("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace haldrim::test
