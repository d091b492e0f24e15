/*
 * Builds the window that shows the next battle's odds and refills it on request. The constructor
 * makes the views once, lays them out and attaches the copy and save commands. showOdds then
 * passes the given odds and armies to the views and keeps them in m_shown, from which the report
 * is made when the user asks for one. The advice tables stay out of that path: showAdvice brings
 * them up to date separately.
 */
#include "gui/OddsWindow.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/AdviceTables.h"
#include "gui/BarChartView.h"
#include "gui/LossSpreadPanel.h"
#include "gui/QtConversions.h"
#include "gui/ReportExportActions.h"
#include "gui/ScrolledContent.h"
#include "gui/UnitTable.h"
#include "gui/WindowLanguage.h"
#include "session/LiveOdds.h"
#include "session/OddsPresentation.h"
#include "session/UnitRows.h"

#include "battle/CombatTab.h"
#include "core/TextLookup.h"

namespace haldrim {

namespace {

constexpr int kWindowWidth = 1240;
constexpr int kWindowHeight = 680;
// The lookup context has to match the one in the QT_TRANSLATE_NOOP marks below: the macro just
// marks a text for extraction, and translated() finds it again under this name.
constexpr char kContext[] = "haldrim::OddsWindow";
constexpr char kTitle[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "Odds of the Next Battle");
constexpr char kMarginChartName[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "Battle margins");
constexpr char kCasualtiesChartName[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "%1's casualties");
constexpr char kSpreadTab[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "Spread of the &losses");
constexpr char kAdviceTab[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "What would &help");
constexpr char kMarginChartTitle[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "Margin of the battle rolls");
constexpr char kMarginAxis[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "margin (0: a tie)");
constexpr char kMarginSeries[] = QT_TRANSLATE_NOOP("haldrim::OddsWindow", "Margin");

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

// A side shown as Side A gives "Side A's casualties". The constructor calls this once for either
// side, so the exported chart names keep the wording of that moment.
std::string casualtiesChartName(int side) {
    return translated(kCasualtiesChartName).arg(toQt(shownSideName(side))).toStdString();
}

QLabel* wrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// m_spread is handed m_casualties, so the charts have to be declared ahead of it in the class:
// members are initialised in the order of their declaration.
OddsWindow::OddsWindow(const Program& program, const NumberLocale& locale, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_locale(locale),
      m_summary(wrappingLabel(this)),
      m_casualties{new BarChartView(locale, this), new BarChartView(locale, this)},
      m_margin(new BarChartView(locale, this)),
      m_losses(makeUnitTable(shownText(textContext::kReport, kOddsSoldiersHeading),
                             shownText(textContext::kReport, kExpectedLossesHeading), this)),
      m_spread(new LossSpreadPanel(locale, m_casualties, this)),
      m_advice(new AdviceTables(program, locale, this)),
      m_more(new QTabWidget(this)) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(translated(kTitle));
    auto* layout = new QVBoxLayout(&scrolledContent(*this));
    layout->addWidget(m_summary);
    auto* grid = new QGridLayout;
    grid->addWidget(m_casualties[0], 0, 0);
    grid->addWidget(m_casualties[1], 0, 1);
    grid->addWidget(m_margin, 1, 0, 1, 2);
    // The table takes the third column beside both chart rows; the stretches 3, 3 and 4 aim to
    // give it four tenths of the width.
    grid->addWidget(m_losses, 0, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    layout->addLayout(grid, 1);
    for (int side = 0; side < 2; ++side) {
        m_whatIf[side] = wrappingLabel(this);
        layout->addWidget(m_whatIf[side]);
    }
    // The spread and the advice share the room under the charts, so the
    // window keeps its size.
    m_more->addTab(m_spread, translated(kSpreadTab));
    m_more->addTab(m_advice, translated(kAdviceTab));
    layout->addWidget(m_more);
    resize(kWindowWidth, kWindowHeight);
    // The callback runs when a report is asked for, so the report follows the title and the odds
    // of that moment rather than those at construction.
    attachReportExports(*this, dialogs,
                        {{m_casualties[0], casualtiesChartName(0)},
                         {m_casualties[1], casualtiesChartName(1)},
                         {m_margin, translated(kMarginChartName).toStdString()}},
                        [this](const std::vector<ChartData>& charts) {
                            return oddsReport(windowTitle().toStdString(), m_shown, charts, m_locale);
                        });
}

void OddsWindow::showOdds(const LiveOdds& live, const Armies& armies) {
    const ExactOdds& odds = live.odds();
    m_shown = {live.setup(), odds, armies};
    m_summary->setText(toQt(liveOddsText(odds, m_locale)));
    // The casualty charts get no bars from this function directly: the panel received both at
    // construction.
    m_spread->showSpread(live, armies);
    m_margin->showBars(translated(kMarginChartTitle), translated(kMarginAxis),
                       {{translated(kMarginSeries), chartBars(odds.margins, m_locale, {}, kMostMarginBars)}});
    fillUnitTable(*m_losses, expectedLossRows(odds, armies), armies, m_locale);
    for (int side = 0; side < 2; ++side) {
        m_whatIf[side]->setText(toQt(whatIfLine(live.setup(), side, m_locale)));
    }
}

void OddsWindow::showAdviceTab() {
    m_more->setCurrentWidget(m_advice);
}

// Refreshes without switching tabs, just as showAdviceTab switches without refreshing; a caller
// who wants both calls both.
void OddsWindow::showAdvice() {
    m_advice->refresh();
}

}  // namespace haldrim
