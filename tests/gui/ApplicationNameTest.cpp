#include <QFileInfo>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "gui/WindowStart.h"

#include "ui/ProgramVersion.h"

namespace haldrim {
namespace {

// Wayland gives a window the icon and name of the menu entry it names.
TEST(ApplicationName, NamesTheMenuEntryTheBuildInstalls) {
    nameApplication();
    const QString entry = QStringLiteral(HALDRIM_DESKTOP_ENTRIES "/") + QGuiApplication::desktopFileName() +
                          QStringLiteral(".desktop");
    EXPECT_TRUE(QFileInfo(entry).isFile()) << entry.toStdString();
    EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), programVersion());
}

}  // namespace
}  // namespace haldrim
