// haldrim-screenshots FOLDER: starts the program as haldrim does, takes the
// README's pictures into FOLDER and quits. A developers' tool, never installed;
// scripts/screenshots.sh runs it under a virtual X server.
#include <QApplication>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>

#include "ScreenshotTour.h"
#include "gui/WindowLanguage.h"
#include "gui/WindowStart.h"

namespace {

constexpr int kUsageError = 2;
// The same dice every run, so a picture changes only when the program does.
constexpr std::uint64_t kTourSeed = 1;

}  // namespace

int main(int argc, char* argv[]) {
    haldrim::prepareWindowProcess();
    QApplication application(argc, argv);
    haldrim::chooseWindowLanguage();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2 || arguments[1].startsWith(QLatin1Char('-'))) {
        std::fputs(
            "usage: haldrim-screenshots FOLDER\n"
            "Takes the README's pictures into FOLDER, which is made when missing.\n",
            stderr);
        return kUsageError;
    }
    const QString folder = arguments[1];
    // Nothing the user's runs remembered, window places above all, changes a picture.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    return haldrim::runInWindow(
        {},
        [&folder](haldrim::Program& program, haldrim::MainWindow& window, haldrim::QtPlatform& platform) {
            return haldrim::takeScreenshots(program, window, platform, folder);
        },
        kTourSeed);
}
