/*
 * Turns the user's input into timed copies of the session and moves sessions between the folder
 * and the program. An event filter on the whole application starts a single-shot timer; its
 * timeout tries again later while the program is busy, and otherwise hands a copy to the writer.
 * Nothing is kept unless the folder could be started, and once the session is closed no further
 * copy is written. Where the folder is used for reopening or closing, the writer is finished
 * first.
 */
#include "gui/SessionKeeper.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <utility>

#include "gui/MainWindow.h"
#include "gui/QtConversions.h"
#include "gui/WindowMenus.h"
#include "session/Program.h"

#include "core/ProgramTitle.h"
#include "ui/QuitConfirmation.h"

namespace haldrim {

namespace {

// Must equal the context spelled out in the QT_TRANSLATE_NOOP entries below, as a translation is
// looked up by context and text together.
constexpr char kContext[] = "haldrim::SessionKeeper";
constexpr char kUnclosedQuestion[] = QT_TRANSLATE_NOOP(
    "haldrim::SessionKeeper", "%1 did not close properly. Restore the armies and battles of %2?");
constexpr char kRestore[] = QT_TRANSLATE_NOOP("haldrim::SessionKeeper", "&Restore");
constexpr char kDiscard[] = QT_TRANSLATE_NOOP("haldrim::SessionKeeper", "&Discard");
constexpr char kNotKept[] = QT_TRANSLATE_NOOP(
    "haldrim::SessionKeeper", "Your session cannot be kept, so it cannot come back after a crash:\n\n%1");

std::int64_t secondsNow() {
    return QDateTime::currentSecsSinceEpoch();
}

QString shownTime(std::int64_t writtenAt) {
    const QDateTime when = QDateTime::fromSecsSinceEpoch(writtenAt);
    const QLocale locale;
    return locale.toString(when.date(), QLocale::ShortFormat) + QStringLiteral(", ") +
           locale.toString(when.time(), QLocale::ShortFormat);
}

bool isUserAction(QEvent::Type type) {
    switch (type) {
        case QEvent::KeyRelease:
        case QEvent::MouseButtonRelease:
        case QEvent::Wheel:
        case QEvent::Drop:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

}  // namespace

SessionKeeper::SessionKeeper(Program& program, MainWindow& window, const std::string& folder,
                             std::function<bool()> runUnderWay)
    : m_program(program), m_window(window), m_runUnderWay(std::move(runUnderWay)), m_folder(folder) {
    const Result<> started = m_folder.start(secondsNow());
    if (!started) {
        const Failure& failure = started.failure();
        tell(QCoreApplication::translate(kContext, kNotKept).arg(toQt(failure.description)).toStdString() +
             (failure.about.empty() ? "" : "\n" + failure.about));
        // Leaves m_started false and m_writer null, with no filter, timer or menu command
        // connected; the other methods test for this.
        return;
    }
    m_started = true;
    m_writer = std::make_unique<SessionWriter>(m_folder);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &SessionKeeper::writeWhenIdle);
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &SessionKeeper::commitData);
    m_window.menus().setSessionCommands([this] { reopenLastSession(); },
                                        [this] { return hasClosedSession(); });
    findClosedSession();
}

// The menu commands capture this, so they are cleared first. The window and the program must
// outlive the keeper, since both are still used here; closeSession does nothing if it has already
// run.
SessionKeeper::~SessionKeeper() {
    m_window.menus().setSessionCommands({}, {});
    closeSession();
}

// An application filter sees an event before its target does, so the action has not taken effect
// yet and the copy is left to the timer.
bool SessionKeeper::eventFilter(QObject* watched, QEvent* event) {
    if (isUserAction(event->type())) {
        actionDone();
    }
    return QObject::eventFilter(watched, event);
}

// A running timer is not started again, so steady input cannot put the copy off: with actions at 0
// ms and 900 ms, one timeout at about 1000 ms covers both.
void SessionKeeper::actionDone() {
    if (m_started && !m_closed && !m_timer.isActive()) {
        m_timer.start(kWriteIntervalMs);
    }
}

// The model is in mid-chain while a run reports its progress or a dialog
// waits for the user, so the copy waits too.
bool SessionKeeper::busy() const {
    return (m_runUnderWay && m_runUnderWay()) || QApplication::activeModalWidget() != nullptr;
}

// While busy it asks again every 250 ms, so the copy follows soon after the run or dialog ends,
// without a new user action.
void SessionKeeper::writeWhenIdle() {
    if (busy()) {
        m_timer.start(kBusyRetryMs);
        return;
    }
    writeNow();
}

SessionCopy SessionKeeper::copyNow() const {
    return takeSessionCopy(m_program);
}

// A run that never held anything leaves no session to offer.
void SessionKeeper::writeNow() {
    // Once a copy has been written, later ones are written even when the program holds no work;
    // otherwise the file would still show armies the user has since cleared.
    if (m_started && !m_closed && (m_written || holdsWork(m_program))) {
        m_written = true;
        m_writer->write(copyNow(), secondsNow());
    }
}

void SessionKeeper::writeAndWait() {
    writeNow();
    if (m_writer) {
        m_writer->finish();
    }
}

void SessionKeeper::tell(const std::string& message) {
    m_program.form().dialogs.messageBox(
        {message, std::string(kProgramTitle), MessageButtons::Ok, MessageIcon::Exclamation});
}

// The session found is closed only after a successful restore or an explicit discard. A failed
// restore, or a box that ends without either button, returns before closeTaken.
void SessionKeeper::offerUnclosedSession() {
    if (!m_started) {
        return;
    }
    std::optional<FoundSession> found = m_folder.takeUnclosed();
    if (!found) {
        return;
    }
    QMessageBox box(QMessageBox::Question, toQt(kProgramTitle),
                    QCoreApplication::translate(kContext, kUnclosedQuestion)
                        .arg(toQt(kProgramTitle), shownTime(found->session.writtenAt)),
                    QMessageBox::NoButton, &m_window);
    box.setObjectName(QStringLiteral("boxUnclosedSession"));
    QPushButton* restoreButton =
        box.addButton(QCoreApplication::translate(kContext, kRestore), QMessageBox::AcceptRole);
    QPushButton* discardButton =
        box.addButton(QCoreApplication::translate(kContext, kDiscard), QMessageBox::DestructiveRole);
    restoreButton->setObjectName(QStringLiteral("cmdRestoreSession"));
    discardButton->setObjectName(QStringLiteral("cmdDiscardSession"));
    box.setDefaultButton(restoreButton);
    box.exec();
    if (box.clickedButton() == restoreButton) {
        const Result<> restored = restoreSession(m_program, found->session);
        if (!restored) {
            // Left as it was, to be offered again with the catalogue it needs.
            tell(restored.failure().description);
            return;
        }
        // The restored state goes to the writer at once instead of waiting for the user's next
        // action.
        writeNow();
    } else if (box.clickedButton() != discardButton) {
        return;
    }
    m_folder.closeTaken(*found);
    m_folder.removeOldSessions();
    findClosedSession();
}

void SessionKeeper::reopenLastSession() {
    if (!m_started) {
        return;
    }
    std::optional<FoundSession> last = m_folder.lastClosed();
    if (!last) {
        // Looks again so that the menu command, enabled by an earlier look, matches the folder.
        findClosedSession();
        return;
    }
    m_writer->finish();
    // Taken before the restore replaces the program's state, but kept only once that has
    // succeeded, so a failure adds no closed session to the folder.
    const SessionFile shown = sessionFileOf(copyNow(), secondsNow());
    const Result<> restored = restoreSession(m_program, last->session);
    if (!restored) {
        tell(restored.failure().description);
        return;
    }
    m_folder.keepClosed(shown);
    m_folder.removeOldSessions();
    writeNow();
    findClosedSession();
}

// The answer is held in a flag, which the menus read through their callback; it must be set before
// showStates.
void SessionKeeper::findClosedSession() {
    m_hasClosedSession = m_folder.lastClosed().has_value();
    m_window.menus().showStates();
}

void SessionKeeper::commitData(QSessionManager& manager) {
    if (m_closed) {
        return;
    }
    // Written before the user is asked anything, so the session is kept even when the session
    // manager allows no interaction.
    writeNow();
    m_writer->finish();
    if (manager.allowsInteraction()) {
        if (Form_QueryUnload(m_program.form())) {
            m_window.quitConfirmed();
        } else {
            manager.cancel();
        }
        // Ends the interaction whether the quit was confirmed or cancelled.
        manager.release();
    }
}

void SessionKeeper::closeSession() {
    if (!m_started || m_closed) {
        return;
    }
    m_timer.stop();
    // A copy still with the writer must be done before the folder writes the same run's file, or
    // the older copy could replace the closed one.
    m_writer->finish();
    m_closed = true;
    // A run that wrote nothing and holds nothing removes its own file instead of leaving an empty
    // session to reopen.
    if (!m_written && !holdsWork(m_program)) {
        m_folder.removeOwn();
        return;
    }
    // Copied afresh, so actions since the last timed copy are included.
    SessionFile last = sessionFileOf(copyNow(), secondsNow());
    last.closed = true;
    m_folder.writeOwn(last);
    m_folder.removeOldSessions();
}

}  // namespace haldrim
