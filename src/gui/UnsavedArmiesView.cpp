/*
 * Keeps a label in the status bar in step with the unsaved armies: redraws and saves start a
 * timer, whose timeout runs refresh.
 */
#include "gui/UnsavedArmiesView.h"

#include <QLabel>
#include <QStatusBar>

#include "gui/FormBinder.h"
#include "gui/QtConversions.h"
#include "session/Program.h"

namespace haldrim {

UnsavedArmiesView::UnsavedArmiesView(Program& program, FormBinder& binder, QStatusBar& bar)
    : QObject(&bar), m_program(program), m_status(new QLabel(&bar)) {
    m_status->setObjectName(QStringLiteral("unsavedStatus"));
    bar.addPermanentWidget(m_status);
    // Signals that arrive before the event loop runs again restart the one timer, so the text is
    // worked out once.
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, &UnsavedArmiesView::refresh);
    connect(&binder, &FormBinder::flushed, this, [this] { m_refresh.start(0); });
    // A save may change no control, so no redraw follows it.
    m_savesHeard = program.form().onArmySaved.listen([this](const std::string&) { m_refresh.start(0); });
    refresh();
}

UnsavedArmiesView::~UnsavedArmiesView() {
    // The listener captures this, so it must go first; the program must outlive the view.
    m_program.form().onArmySaved.forget(m_savesHeard);
}

void UnsavedArmiesView::refresh() {
    m_status->setText(toQt(unsavedArmiesText(m_program.savedArmies(), m_program.form())));
}

}  // namespace haldrim
