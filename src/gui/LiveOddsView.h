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

    // Shows the odds in window from now on, starting with those of now.
    void follow(OddsWindow& window);

    QLabel& status() { return *m_status; }

private:
    // True when the odds were new.
    bool refresh();

    MainForm& m_form;
    LiveOdds m_live;
    QLabel* m_status;
    QTimer m_refresh;
    QPointer<OddsWindow> m_window;
};

}  // namespace haldrim
