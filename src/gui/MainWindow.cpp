/*
 * Builds the main window around a form measured in twips and keeps the form's layout in step with
 * the window's size. The constructor creates the binder that gives the form its widgets, then the
 * views, menus and tools that build on it. When the client area is resized or the window's state
 * changes, layOut() hands the new size to the program and has the binder redraw at once. Closing
 * asks the form first, unless quitting is already confirmed.
 */
#include "gui/MainWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>
#include <QStatusBar>
#include <string>

#include "gui/ArmyFileDrops.h"
#include "gui/ArmyOpener.h"
#include "gui/FormBinder.h"
#include "gui/LiveOddsView.h"
#include "gui/ProgramIcon.h"
#include "gui/QtConversions.h"
#include "gui/RecentArmiesMenu.h"
#include "gui/ToolWindowOwner.h"
#include "gui/UnsavedArmiesView.h"
#include "gui/UserSettings.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

#include "core/ProgramTitle.h"
#include "ui/QuitConfirmation.h"

namespace haldrim {

namespace {

// In twips, for the client area alone; the menu and status bars are added when the window is
// sized.
constexpr double kClientWidth = 12840.0;
constexpr double kClientHeight = 9600.0;
// Faces of the width the design sizes were made for, the first one installed
// wins; without any of them the desktop's own face is used.
const QStringList kFontFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                   QStringLiteral("Nimbus Sans"), QStringLiteral("Arial"),
                                   QStringLiteral("Helvetica")};
constexpr double kFontPointSize = 8.0;

}  // namespace

MainWindow::MainWindow(Program& program, QWidget* parent)
    : QMainWindow(parent), m_program(program), m_client(new QWidget(this)) {
    setWindowTitle(toQt(kProgramTitle));
    setWindowIcon(programIcon());
    QFont windowFont = font();
    windowFont.setFamilies(kFontFamilies);
    windowFont.setPointSizeF(kFontPointSize);
    setFont(windowFont);
    setCentralWidget(m_client);
    // The order matters: the odds view needs the binder, the tools need the odds view, the menus
    // need both binder and tools, and the recent list needs a menu of theirs and the opener.
    m_binder = std::make_unique<FormBinder>(program.form(), *m_client);
    m_liveOdds = new LiveOddsView(program.form(), *m_binder, *statusBar(), *this);
    new UnsavedArmiesView(program, *m_binder, *statusBar());
    m_tools = new ToolWindowOwner(*this, program, *m_liveOdds);
    m_menus = new WindowMenus(*this, program, *m_binder, *m_tools);
    m_opener = std::make_unique<ArmyOpener>(program, *this);
    m_recent = new RecentArmiesMenu(*m_menus->menu("mnuOpenRecent"), *m_opener);
    new ArmyFileDrops(*this, *m_opener);
    // Captures nothing, so the listeners do not depend on this window's lifetime.
    const auto addRecentArmy = [](const std::string& path) {
        UserSettings().addRecentArmy(shownFilePath(path));
    };
    program.form().onArmyLoaded.listen(addRecentArmy);
    program.form().onArmySaved.listen(addRecentArmy);
    program.onBattleFileUsed.listen(addRecentArmy);
    Surroundings& screen = program.form().surroundings;
    // At 15 twips per pixel the client area comes to 856 by 640 pixels.
    resize(twipsToPixels(kClientWidth, screen.twipsPerPixelX()),
           twipsToPixels(kClientHeight, screen.twipsPerPixelY()) + menuBar()->sizeHint().height() +
               statusBar()->sizeHint().height());
    // Watched only now, when what layOut() uses is in place.
    m_client->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_client && event->type() == QEvent::Resize) {
        layOut();
    }
    // The event is only observed; passing it on lets the client area handle its resize too.
    return QMainWindow::eventFilter(watched, event);
}

// Restoring a minimized window may bring no resize, yet the layout runs again.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        layOut();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A confirmed quit skips the question, so it is not asked twice.
    if (m_quitConfirmed || Form_QueryUnload(m_program.form())) {
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::layOut() {
    Surroundings& screen = m_program.form().surroundings;
    m_program.Form_Resize(m_client->width() * screen.twipsPerPixelX(),
                          m_client->height() * screen.twipsPerPixelY(), isMinimized());
    // Without this the moved controls would be redrawn only back in the event loop, a step behind
    // the window.
    m_binder->flush();
}

}  // namespace haldrim
