#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "session/LiveOdds.h"

class QLabel;
class QStatusBar;
class QWidget;

namespace haldrim {

class FormBinder;
class MainForm;
class OddsWindow;

// Keeps the status bar's odds and the Odds window in step with the form:
// after each redraw of the binder, once control is back in the event loop,
// never inside a handler chain, nor while a long run shows its progress.
class LiveOddsView : public QObject {
    Q_OBJECT

public:
    LiveOddsView(MainForm& form, FormBinder& binder, QStatusBar& bar, QWidget& window);

    // Opens the one Odds window, or brings it to the front.
    void showOddsWindow();

    QLabel& status() { return *m_status; }
    OddsWindow* oddsWindow() const;

private:
    // True when the odds were new.
    bool refresh();

    MainForm& m_form;
    QWidget& m_parent;
    LiveOdds m_live;
    QLabel* m_status;
    QTimer m_refresh;
    QPointer<OddsWindow> m_window;
};

}  // namespace haldrim
