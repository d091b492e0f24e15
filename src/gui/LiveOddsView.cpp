#include "gui/LiveOddsView.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QStatusBar>

#include "form/MainForm.h"
#include "gui/FormBinder.h"
#include "gui/OddsWindow.h"
#include "gui/QtConversions.h"

namespace haldrim {

namespace {

constexpr int kRunPollMs = 100;

}  // namespace

LiveOddsView::LiveOddsView(MainForm& form, FormBinder& binder, QStatusBar& bar, QWidget& window)
    : QObject(&window), m_form(form), m_live(form), m_status(new QLabel(&bar)) {
    m_status->setObjectName(QStringLiteral("oddsStatus"));
    bar.addWidget(m_status, 1);
    m_refresh.setSingleShot(true);
    connect(&m_refresh, &QTimer::timeout, this, &LiveOddsView::refresh);
    connect(&binder, &FormBinder::flushed, this, [this] { m_refresh.start(0); });
    refresh();
}

bool LiveOddsView::refresh() {
    // A long run processes events under its progress dialog, in the middle of its chain.
    if (qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()) != nullptr) {
        m_refresh.start(kRunPollMs);
        return false;
    }
    // The advice follows every change of the armies, also one that leaves the odds.
    if (m_window) {
        m_window->showAdvice();
    }
    if (!m_live.refresh()) {
        return false;
    }
    m_status->setText(toQt(liveOddsText(m_live.odds(), m_form.locale)));
    if (m_window) {
        m_window->showOdds(m_live, m_form.armies);
    }
    return true;
}

void LiveOddsView::follow(OddsWindow& window) {
    m_window = &window;
    if (!refresh()) {
        m_window->showOdds(m_live, m_form.armies);
    }
}

}  // namespace haldrim
