#include <QApplication>

#include "core/Random.h"
#include "core/TerminationCleanup.h"
#include "ui/Main.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/ScreenshotTour.h"

int main(int argc, char* argv[]) {
    // Before anything can be saved, so that an ended save leaves no file behind.
    haldrim::installTerminationCleanup();
    QApplication application(argc, argv);
    haldrim::QtPlatform platform;
    haldrim::SeededRandom random;
    haldrim::Main program(platform, random);
    program.Form_Load();
    haldrim::MainWindow window(program);
    platform.setDialogParent(&window);
    window.show();
    // Hidden: --screenshot FOLDER saves the README's pictures and quits.
    if (const QStringList arguments = QApplication::arguments();
        arguments.size() == 3 && arguments[1] == QStringLiteral("--screenshot")) {
        return haldrim::takeScreenshots(program, window, platform, arguments[2]);
    }
    return QApplication::exec();
}
