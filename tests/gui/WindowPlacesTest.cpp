/*
 * Checks how window places are fitted to the screens, kept when a window goes away and applied
 * when it returns. The fitting is tested as a plain calculation on two made-up screens; the other
 * tests use real widgets and the stored settings. Those settings outlive a single test, so the
 * fixture clears them before each one. A further test compares the windows' first and least sizes
 * with small screens.
 */
#include <QPointer>
#include <QSettings>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "StartedWindow.h"
#include "gui/BattleLogWindow.h"
#include "gui/CampaignWindow.h"
#include "gui/HelpWindow.h"
#include "gui/OddsWindow.h"
#include "gui/QtConversions.h"
#include "gui/ToolWindowOwner.h"
#include "gui/UserSettings.h"
#include "gui/WindowPlaces.h"

#include "ui/ToolWindows.h"

namespace haldrim::test {
namespace {

// A laptop's screen on the left and a larger one on its right.
const QList<ScreenRoom> kScreens = {{QStringLiteral("eDP-1"), QRect(0, 0, 1366, 736)},
                                    {QStringLiteral("HDMI-1"), QRect(1366, 0, 1920, 1050)}};

// A saved place with the name of its screen, and the place it should be given on kScreens.
struct PlaceCase {
    const char* name;
    QRect place;
    const char* screen;
    QRect fitted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PlaceCase& placeCase, std::ostream* out) {
    *out << placeCase.name;
}

// The results leave 8 pixels at the left, right and bottom and 32 at the top. HDMI-1 ends at 1366
// + 1920 = 3286, so a width of 800 may start no further right than 3286 - 8 - 800 = 2478. Centred
// on eDP-1, whose room is 1350 by 696, the same window starts at 8 + 550 / 2 = 283 and 32 + 96 / 2
// = 80.
const PlaceCase kPlaceCases[] = {
    {"OnItsScreenStays", QRect(1500, 100, 800, 600), "HDMI-1", QRect(1500, 100, 800, 600)},
    {"OverTheEdgeMovesIn", QRect(3000, 900, 800, 600), "HDMI-1", QRect(2478, 442, 800, 600)},
    {"TooLargeShrinks", QRect(0, 0, 1600, 900), "eDP-1", QRect(8, 32, 1350, 696)},
    {"OnAnotherScreenWhenItsOwnIsGone", QRect(1500, 100, 800, 600), "DP-3", QRect(1500, 100, 800, 600)},
    {"OffEveryScreenIsCentredOnThePrimary", QRect(5000, 4000, 800, 600), "DP-3", QRect(283, 80, 800, 600)},
    {"OffItsOwnScreenIsCentredOnThePrimary", QRect(-900, 0, 800, 600), "eDP-1", QRect(283, 80, 800, 600)},
};

class FittedPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(FittedPlaceTest, LiesWhollyOnTheScreenItBelongsTo) {
    const PlaceCase& placeCase = GetParam();
    EXPECT_EQ(fittedPlace(placeCase.place, QString::fromUtf8(placeCase.screen), kScreens), placeCase.fitted);
}

INSTANTIATE_TEST_SUITE_P(Places, FittedPlaceTest, ::testing::ValuesIn(kPlaceCases));

class WindowPlacesTest : public StartedWindow {
protected:
    void SetUp() override {
        // Removed before the base class sets up, so nothing started there can pick up a place left
        // by an earlier test.
        QSettings(QStringLiteral("Haldrim"), QStringLiteral("Haldrim"))
            .remove(QStringLiteral("windowPlaces"));
        StartedWindow::SetUp();
    }

    // deleteLater only posts an event; sending the posted deletions here destroys closed windows
    // at once, without a return to the event loop.
    static void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // A place wholly on the test's screen, other than any window's first.
    static QRect placeOnScreen(int shift) {
        // The frame's allowance is taken off first, so the place already fits and should come back
        // unchanged.
        const QRect room = screenRooms().front().available.marginsRemoved(kFrameAllowance);
        return {room.left() + 10 + shift, room.top() + 20, 420, 330};
    }
};

TEST_F(WindowPlacesTest, EachToolWindowOpensAgainWhereItWasClosed) {
    int shift = 0;
    for (const ToolWindow& tool : toolWindows()) {
        const std::string name(tool.name);
        // The shift grows by 15 for each tool, so a window given another tool's place fails the
        // comparison.
        const QRect place = placeOnScreen(shift += 15);
        QPointer<QWidget> first = &window->toolWindows().show(tool);
        first->setGeometry(place);
        settle();
        first->close();
        deleteClosed();
        // The old widget must really be gone; otherwise show could return the same one, still at
        // its place, and prove nothing.
        ASSERT_TRUE(first.isNull()) << name;
        EXPECT_EQ(window->toolWindows().show(tool).geometry(), place) << name;
    }
}

TEST_F(WindowPlacesTest, AWindowComesBackMaximizedWithTheSizeItHadBefore) {
    const QRect place = placeOnScreen(0);
    {
        QWidget first;
        keepWindowPlace(first, QStringLiteral("TestWindow"));
        // The normal geometry is set before maximizing, since it is this size, not the maximized
        // one, that has to be kept.
        first.setGeometry(place);
        first.show();
        first.showMaximized();
        settle();
        first.hide();
    }
    const std::optional<WindowPlace> kept = UserSettings().windowPlace(QStringLiteral("TestWindow"));
    ASSERT_TRUE(kept.has_value());
    EXPECT_TRUE(kept->maximized);
    EXPECT_EQ(kept->geometry, place);
    QWidget again;
    keepWindowPlace(again, QStringLiteral("TestWindow"));
    // The state is already set on a widget that has not been shown, so it comes from the kept
    // place alone.
    EXPECT_TRUE(again.windowState().testFlag(Qt::WindowMaximized));
    again.showNormal();
    settle();
    EXPECT_EQ(again.geometry(), place);
}

TEST_F(WindowPlacesTest, APlaceOnAScreenThatIsGoneComesBackOnThePrimary) {
    // Neither the screen's name nor the coordinates match a real screen, so the place has to be
    // moved; the size is small enough to be kept.
    UserSettings().setWindowPlace(QStringLiteral("TestWindow"),
                                  {QStringLiteral("gone"), QRect(90000, 90000, 400, 300), false});
    QWidget moved;
    keepWindowPlace(moved, QStringLiteral("TestWindow"));
    const QRect room = screenRooms().front().available.marginsRemoved(kFrameAllowance);
    EXPECT_TRUE(room.contains(moved.geometry()));
    EXPECT_EQ(moved.size(), QSize(400, 300));
}

// Each window's own first size, before any screen shrinks it, with its frame.
TEST_F(WindowPlacesTest, FirstSizesFitALaptopAndEveryWindowLaysOutOnASmallerScreen) {
    std::vector<std::pair<std::string, std::unique_ptr<QWidget>>> windows;
    windows.emplace_back("Battle Log", std::make_unique<BattleLogWindow>(program->journal().log(), platform));
    windows.emplace_back("Odds", std::make_unique<OddsWindow>(*program, form().locale, platform, nullptr));
    windows.emplace_back("Campaign Forecast", std::make_unique<CampaignWindow>(*program, nullptr));
    windows.emplace_back("Help", std::make_unique<HelpWindow>());
    const QSize laptop = QSize(1366, 768).shrunkBy(kFrameAllowance);
    const QSize smallest = QSize(1024, 600).shrunkBy(kFrameAllowance);
    for (const auto& [name, shown] : windows) {
        const QSize first = shown->size();
        EXPECT_LE(first.width(), laptop.width()) << name;
        EXPECT_LE(first.height(), laptop.height()) << name;
        // Takes the larger value in each direction: a hint of 300 by 500 and a set minimum of 400
        // by 200 give 400 by 500.
        const QSize least = shown->minimumSizeHint().expandedTo(shown->minimumSize());
        EXPECT_LE(least.width(), smallest.width()) << name;
        EXPECT_LE(least.height(), smallest.height()) << name;
    }
}

}  // namespace
}  // namespace haldrim::test
