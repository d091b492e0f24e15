#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "session/SessionFolder.h"
#include "session/SessionWriter.h"

class QSessionManager;

namespace haldrim {

class MainWindow;
class Program;

// Keeps the run's session in its folder while the window runs: a copy after
// the user's actions, at most once a second and never while a run or a
// dialog is under way; the session marked closed at a clean quit; the
// session of a run that did not close offered back at the start; the last
// closed one on request.
class SessionKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr int kWriteIntervalMs = 1000;
    static constexpr int kBusyRetryMs = 250;

    // runUnderWay tells whether a run (a simulation, a forecast) reports
    // its progress at the moment.
    SessionKeeper(Program& program, MainWindow& window, const std::string& folder,
                  std::function<bool()> runUnderWay);
    ~SessionKeeper() override;
    SessionKeeper(const SessionKeeper&) = delete;
    SessionKeeper& operator=(const SessionKeeper&) = delete;

    // Asks whether to restore the session of a run that did not close, if
    // there is one, and does as the user answers.
    void offerUnclosedSession();
    // Puts back the session the last clean quit closed; the session shown
    // until then is kept as a closed one, so Reopen brings it back in turn.
    void reopenLastSession();
    bool hasClosedSession() const { return m_hasClosedSession; }

    // The session as it stands now, written and marked closed.
    void closeSession();

    // Hands the session as it stands to the writer now, as the timer does,
    // and waits until it is written.
    void writeAndWait();
    // This run's own session file.
    const std::string& ownPath() const { return m_folder.ownPath(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void actionDone();
    void writeWhenIdle();
    bool busy() const;
    SessionCopy copyNow() const;
    void writeNow();
    void tell(const std::string& message);
    void commitData(QSessionManager& manager);
    void restore(const SessionFile& session);
    void findClosedSession();

    Program& m_program;
    MainWindow& m_window;
    std::function<bool()> m_runUnderWay;
    SessionFolder m_folder;
    std::unique_ptr<SessionWriter> m_writer;
    QTimer m_timer;
    bool m_started = false;
    bool m_closed = false;
    bool m_written = false;
    bool m_hasClosedSession = false;
};

}  // namespace haldrim
