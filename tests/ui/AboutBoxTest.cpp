/*
 * Tests the about box in two parts. The form is first checked alone: its texts, its layout and
 * what Form_Load fills in. The box that owns the form is then driven through requests, OK and
 * unloading, with a fake window in place of a real one that writes what happens to it into a
 * shared log.
 */
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "ui/AboutBox.h"

namespace haldrim::test {
namespace {

TEST(FrmAboutTest, FormLoadFillsTheTitleBarTheVersionAndTheTitle) {
    FrmAbout about;
    // Empty before Form_Load, so the version checked below must come from loading and not from
    // construction.
    EXPECT_EQ(about.lblVersion.caption(), "");
    about.Form_Load();
    EXPECT_EQ(about.caption, "About Haldrim");
    EXPECT_EQ(about.lblVersion.caption(), "Version 1.5.21");
    EXPECT_EQ(about.lblTitle.caption(), "Haldrim");
}

TEST(FrmAboutTest, FixedTextsAndButtonRoles) {
    FrmAbout about;
    EXPECT_EQ(about.Label1.caption(), "Open Gaming License Version 1.0a");
    EXPECT_EQ(about.lblDisclaimer.caption(), "Disclaimer: Use this program at your own risk.");
    EXPECT_EQ(about.cmdOK.caption(), "OK");
    EXPECT_TRUE(about.cmdOK.isDefault());
    EXPECT_TRUE(about.TextOGL.multiLine());
    EXPECT_TRUE(about.TextOGL.verticalScrollBar());
    EXPECT_TRUE(about.TextOGL.readOnly());
    EXPECT_TRUE(about.lblTitle.bold());
    EXPECT_EQ(about.lblTitle.pointSize(), 12.0F);
    EXPECT_TRUE(about.Label1.bold());
    EXPECT_EQ(about.Label1.alignment(), Label::Alignment::Center);
}

TEST(FrmAboutTest, EveryControlAtItsPlace) {
    FrmAbout about;
    const struct {
        const Control& control;
        Rect place;
    } cases[] = {
        {about.picIcon, {120, 120, 1680, 1680}},    {about.lblTitle, {1890, 240, 3045, 480}},
        {about.lblVersion, {1890, 780, 3045, 225}}, {about.Label1, {-120, 1560, 7095, 255}},
        {about.TextOGL, {120, 1920, 5535, 1785}},   {about.Line1[1], {90, 3765, 5564, 0}},
        {about.Line1[0], {105, 3780, 5549, 0}},     {about.lblDisclaimer, {255, 3945, 3870, 825}},
        {about.cmdOK, {4245, 3945, 1260, 345}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.control.geometry(), c.place) << c.control.name();
    }
    // Matches the table's length against the form's own list, so a control added to the form
    // without a row here fails the test.
    EXPECT_EQ(about.controls().size(), std::size(cases));
    EXPECT_EQ(about.Line1[1].color(), 0x808080U);
    EXPECT_EQ(about.Line1[0].color(), 0xFFFFFFU);
}

TEST(FrmAboutTest, TheNoticeSaysWhatIsOpenAndWhatIsOurs) {
    FrmAbout about;
    const std::string& notice = about.TextOGL.text();
    for (const char* part : {"open game content", "product identity", "Open Gaming License Version 1.0a",
                             "the name Haldrim", "program code", "tables"}) {
        EXPECT_NE(notice.find(part), std::string::npos) << part;
    }
    EXPECT_NE(notice.find('\n'), std::string::npos);
}

// Kept outside the fake window so the counts can still be read after that window is destroyed.
struct WindowLog {
    int created = 0;
    int broughtToFront = 0;
    int closed = 0;
    int destroyed = 0;
    FrmAbout* shown = nullptr;
};

class FakeAboutWindow : public AboutWindow {
public:
    explicit FakeAboutWindow(WindowLog& log) : m_log(log) {}
    ~FakeAboutWindow() override { ++m_log.destroyed; }
    void bringToFront() override { ++m_log.broughtToFront; }
    // Only counts the call and does not unload the form, so a test has to call Form_Unload itself
    // to finish closing.
    void close() override { ++m_log.closed; }

private:
    WindowLog& m_log;
};

class AboutBoxTest : public ::testing::Test {
protected:
    // Declared before the box and so destroyed after it: a window the box still holds at the end
    // of a test writes to the log from its destructor.
    WindowLog log;
    // Called when the box needs a new window; it notes which form it was given, so a test can
    // compare that with the form the box reports.
    AboutBox box{[this](FrmAbout& form) {
        ++log.created;
        log.shown = &form;
        return std::make_unique<FakeAboutWindow>(log);
    }};
};

TEST_F(AboutBoxTest, TheFirstRequestShowsALoadedBox) {
    EXPECT_EQ(box.form(), nullptr);
    box.mnuAbout_Click();
    ASSERT_NE(box.form(), nullptr);
    EXPECT_EQ(log.created, 1);
    EXPECT_EQ(log.shown, box.form());
    EXPECT_EQ(log.shown->caption, "About Haldrim");
}

TEST_F(AboutBoxTest, AskingAgainBringsTheSameBoxToTheFront) {
    box.mnuAbout_Click();
    FrmAbout* first = box.form();
    box.mnuAbout_Click();
    box.mnuAbout_Click();
    EXPECT_EQ(log.created, 1);
    // Three requests in all: the first creates the window and the other two raise it.
    EXPECT_EQ(log.broughtToFront, 2);
    EXPECT_EQ(box.form(), first);
}

TEST_F(AboutBoxTest, OkClosesTheWindowAndTheNextRequestLoadsAfresh) {
    box.mnuAbout_Click();
    // The click reaches the window's close() through the box, but form and window live on until
    // Form_Unload below.
    box.form()->cmdOK.click();
    EXPECT_EQ(log.closed, 1);
    box.Form_Unload();
    EXPECT_EQ(box.form(), nullptr);
    EXPECT_EQ(log.destroyed, 1);
    box.mnuAbout_Click();
    EXPECT_EQ(log.created, 2);
    // Still zero, because the second request built a new window and had no old one to raise.
    EXPECT_EQ(log.broughtToFront, 0);
    EXPECT_EQ(box.form()->lblVersion.caption(), "Version 1.5.21");
}

TEST_F(AboutBoxTest, ClosingByTheCloseBoxUnloadsToo) {
    box.mnuAbout_Click();
    box.Form_Unload();
    // A second unload with nothing loaded must do nothing, so the destroyed count stays at one.
    box.Form_Unload();
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.closed, 0);
    box.mnuAbout_Click();
    EXPECT_EQ(log.created, 2);
}

}  // namespace
}  // namespace haldrim::test
