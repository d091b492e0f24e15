#pragma once

#include <QObject>
#include <QTimer>

#include "core/Listeners.h"

class QLabel;
class QStatusBar;

namespace haldrim {

class FormBinder;
class Program;

// The status bar's note of the armies that differ from their files, kept at
// its right end beside the live odds; after each redraw and each save.
class UnsavedArmiesView : public QObject {
    Q_OBJECT

public:
    UnsavedArmiesView(Program& program, FormBinder& binder, QStatusBar& bar);
    ~UnsavedArmiesView() override;
    UnsavedArmiesView(const UnsavedArmiesView&) = delete;
    UnsavedArmiesView& operator=(const UnsavedArmiesView&) = delete;

private:
    void refresh();

    Program& m_program;
    QLabel* m_status;
    QTimer m_refresh;
    ListenerTicket m_savesHeard = 0;
};

}  // namespace haldrim
