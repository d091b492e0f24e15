#include "gui/OddsWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/AdviceTables.h"
#include "gui/BarChartView.h"
#include "gui/LossSpreadPanel.h"
#include "gui/QtConversions.h"
#include "gui/UnitTable.h"
#include "session/LiveOdds.h"
#include "session/OddsPresentation.h"
#include "session/UnitRows.h"

namespace haldrim {

namespace {

constexpr int kWindowWidth = 1240;
constexpr int kWindowHeight = 960;

QLabel* wrappingLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

OddsWindow::OddsWindow(const Program& program, const NumberLocale& locale, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_locale(locale),
      m_summary(wrappingLabel(this)),
      m_casualties{new BarChartView(locale, this), new BarChartView(locale, this)},
      m_margin(new BarChartView(locale, this)),
      m_losses(makeUnitTable(QStringLiteral("Soldiers"), QStringLiteral("Expected losses"), this)),
      m_spread(new LossSpreadPanel(locale, m_casualties, this)),
      m_advice(new AdviceTables(program, locale, this)) {
    setObjectName(QStringLiteral("OddsWindow"));
    setWindowTitle(QStringLiteral("Odds of the Next Battle"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    auto* grid = new QGridLayout;
    grid->addWidget(m_casualties[0], 0, 0);
    grid->addWidget(m_casualties[1], 0, 1);
    grid->addWidget(m_margin, 1, 0, 1, 2);
    grid->addWidget(m_losses, 0, 2, 2, 1);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 4);
    layout->addLayout(grid, 1);
    for (int side = 0; side < 2; ++side) {
        m_whatIf[side] = wrappingLabel(this);
        layout->addWidget(m_whatIf[side]);
    }
    layout->addWidget(m_spread);
    layout->addWidget(m_advice);
    resize(kWindowWidth, kWindowHeight);
}

void OddsWindow::showOdds(const LiveOdds& live, const Armies& armies) {
    const ExactOdds& odds = live.odds();
    m_summary->setText(toQt(liveOddsText(odds, m_locale)));
    m_spread->showSpread(live, armies);
    m_margin->showBars(QStringLiteral("Margin of the battle rolls"), QStringLiteral("margin (0: a tie)"),
                       {{QStringLiteral("Margin"), chartBars(odds.margins, m_locale, {}, kMostMarginBars)}});
    fillUnitTable(*m_losses, unitFigureRows(armies, {odds.expectedLossesA, odds.expectedLossesB}), armies,
                  m_locale);
    for (int side = 0; side < 2; ++side) {
        m_whatIf[side]->setText(toQt(whatIfLine(live.setup(), side, m_locale)));
    }
}

void OddsWindow::showAdvice() {
    m_advice->refresh();
}

}  // namespace haldrim
