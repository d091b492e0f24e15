#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "StartedWindow.h"
#include "gui/QtConversions.h"
#include "gui/ToolWindowOwner.h"

#include "ui/ToolWindows.h"

namespace haldrim::test {
namespace {

class ToolWindowOwnerTest : public StartedWindow {
protected:
    ToolWindowOwner& owner() { return window->toolWindows(); }

    // Makes target the active window, then presses keys in it.
    void pressIn(QWidget& target, const QKeySequence& keys) {
        QApplication::setActiveWindow(&target);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
        QTest::keySequence(&target, keys);
        settle();
    }

    // Lets Qt delete the windows that closed.
    static void deleteClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// Each shortcut of the table opens its window over the main window; pressed
// again it brings back the same one; F1 in it opens its topic; Escape closes
// and deletes it, and the next shortcut makes a new one.
TEST_F(ToolWindowOwnerTest, EachToolWindowOpensOnceFromItsShortcutWithItsHelpAndEscapeClosesIt) {
    for (const ToolWindow& tool : toolWindows()) {
        const std::string name(tool.name);
        EXPECT_EQ(owner().shown(tool), nullptr) << name;
        const QKeySequence shortcut(toQt(std::string(tool.shortcut)));
        pressIn(*window, shortcut);
        const QPointer<QWidget> first = owner().shown(tool);
        ASSERT_FALSE(first.isNull()) << name;
        EXPECT_TRUE(first->isVisible()) << name;
        EXPECT_TRUE(first->isWindow()) << name;
        EXPECT_EQ(first->parentWidget(), window.get()) << name;

        pressIn(*window, shortcut);
        EXPECT_EQ(owner().shown(tool), first.data()) << name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(first)) << name << " is brought to the front";

        platform.helpTopicsShown.clear();
        pressIn(*first, QKeySequence(Qt::Key_F1));
        EXPECT_EQ(platform.helpTopicsShown, std::vector<int>{tool.helpTopic}) << name;

        pressIn(*first, QKeySequence(Qt::Key_Escape));
        deleteClosed();
        EXPECT_TRUE(first.isNull()) << name;
        EXPECT_EQ(owner().shown(tool), nullptr) << name;

        QWidget& again = owner().show(tool);
        EXPECT_TRUE(again.isVisible()) << name;
        again.close();
        deleteClosed();
    }
}

TEST_F(ToolWindowOwnerTest, ClosingTheMainWindowTakesItsToolWindowsAlong) {
    std::vector<QPointer<QWidget>> open;
    for (const ToolWindow& tool : toolWindows()) {
        open.emplace_back(&owner().show(tool));
    }
    window.reset();
    for (const QPointer<QWidget>& tool : open) {
        EXPECT_TRUE(tool.isNull());
    }
}

}  // namespace
}  // namespace haldrim::test
