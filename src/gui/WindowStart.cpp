/*
 * Brings the program up in a window: the process is prepared first, then the form is loaded, the
 * window built, placed and shown, and the armies opened, before the caller's run function takes
 * over.
 */
#include "gui/WindowStart.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include "gui/MainWindow.h"
#include "gui/QtPlatform.h"
#include "gui/WindowPlaces.h"
#include "session/Program.h"

#include "core/Random.h"
#include "core/TerminationCleanup.h"
#include "files/InPlaceWrite.h"
#include "ui/ProgramVersion.h"

namespace haldrim {

void prepareWindowProcess() {
    handleTerminationOnItsOwnThread();
    repairInterruptedWrites();
    nameApplication();
}

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("haldrim"));
    QCoreApplication::setApplicationVersion(QString::fromStdString(programVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral(HALDRIM_APP_ID));
}

int runInWindow(const std::vector<std::string>& armies, const WindowRun& run,
                std::optional<std::uint64_t> seed) {
    // Locals end in reverse order, so the window goes before the program, and the program before
    // the dice and the platform it was given.
    QtPlatform platform;
    SeededRandom random = seed ? SeededRandom(*seed) : SeededRandom();
    Program program(platform, random);
    program.Form_Load();
    MainWindow window(program);
    platform.setDialogParent(&window);
    keepWindowPlace(window, QStringLiteral("MainWindow"));
    window.show();
    program.openArmies(armies);
    return run(program, window, platform);
}

}  // namespace haldrim
