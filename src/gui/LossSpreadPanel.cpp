/*
 * Presents how the next battle's losses may spread, as text lines, threshold questions, a table
 * and two charts that the caller supplies. showSpread() is the entry for new odds: it stores odds,
 * setup and chart titles, then refreshes every part from them. Later input needs no new odds: a
 * click on a count redraws both charts through showCharts(), and typing in a box recomputes that
 * one line through showThreshold(), both from the stored values. Until the first showSpread()
 * those values are only defaults.
 */
#include "gui/LossSpreadPanel.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/BarChartView.h"
#include "gui/QtConversions.h"
#include "session/LiveOdds.h"
#include "session/SoldierWhatIfLine.h"
#include "session/UnitRows.h"

#include "battle/CombatTab.h"

namespace haldrim {

namespace {

// Must equal the context given to the macros below, or translated() finds no translation.
constexpr char kContext[] = "haldrim::LossSpreadPanel";
constexpr char kChartsLead[] = QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Casualty charts:");
constexpr std::array<const char*, 3> kCountCaptions{QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "exactly"),
                                                    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "at least"),
                                                    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "at most")};
constexpr char kCasualtiesAxis[] = QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "casualties");
constexpr char kChartTitle[] = QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Casualties of %1");
// What the boxes of a percentage and of soldiers hold at first.
constexpr std::array<const char*, 2> kFirstThresholds{"33", "100"};
// Wide enough for the longest number a box takes.
constexpr char kWidestThreshold[] = "16000000000";
constexpr std::array<const char*, 6> kHeadings{
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Side"),
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Loss"),
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "10th percentile"),
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Median"),
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "90th percentile"),
    QT_TRANSLATE_NOOP("haldrim::LossSpreadPanel", "Standard deviation")};
// Columns 0 and 1 hold the side and the kind of loss. Of the six headings, columns 2 to 5 are left
// for figures, so a row can show four at most.
constexpr int kFigureColumn = 2;
constexpr int kRowsShown = 7;

QString translated(const char* text) {
    return QCoreApplication::translate(kContext, text);
}

QLabel* lineLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The item has no parent; the table owns it once setItem() takes it. Leaving out the editable flag
// keeps the cell read-only while it can still be selected.
QTableWidgetItem* cell(const std::string& text, bool figure) {
    auto* item = new QTableWidgetItem(toQt(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (figure) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

QTableWidget* spreadTableFor(QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(kHeadings.size()), parent);
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings.append(translated(heading));
    }
    table->setHorizontalHeaderLabels(headings);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call above, which sets the mode of every column and would undo this one.
    table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Room for the header, seven rows and the frame's two edges; further rows are reached by
    // scrolling.
    table->setMaximumHeight(table->horizontalHeader()->sizeHint().height() +
                            kRowsShown * table->verticalHeader()->defaultSectionSize() +
                            2 * table->frameWidth());
    return table;
}

}  // namespace

// The charts are only drawn into, not placed in this layout, so they must stay alive as long as
// the panel may draw.
LossSpreadPanel::LossSpreadPanel(const NumberLocale& locale, std::array<BarChartView*, 2> casualtyCharts,
                                 QWidget* parent)
    : QWidget(parent), m_locale(locale), m_charts(casualtyCharts), m_table(spreadTableFor(this)) {
    setObjectName(QStringLiteral("LossSpreadPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QLabel*& line : m_soldierWhatIf) {
        line = lineLabel(this);
        layout->addWidget(line);
    }
    auto* columns = new QHBoxLayout;
    layout->addLayout(columns);
    auto* lines = new QVBoxLayout;
    columns->addLayout(lines, 1);
    columns->addWidget(m_table, 1);

    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(translated(kChartsLead), this));
    auto* counts = new QButtonGroup(this);
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        m_counts[i] = new QRadioButton(translated(kCountCaptions[i]), this);
        // The id is the button's index and is cast back to a ChartCount below, so kCountCaptions
        // has to keep the order of that enum.
        counts->addButton(m_counts[i], static_cast<int>(i));
        choice->addWidget(m_counts[i]);
    }
    // Matches the starting value of m_count. setChecked() raises no idClicked, so nothing is drawn
    // here before there are odds.
    m_counts[0]->setChecked(true);
    connect(counts, &QButtonGroup::idClicked, this, [this](int id) {
        m_count = static_cast<ChartCount>(id);
        showCharts();
    });
    choice->addStretch(1);
    lines->addLayout(choice);

    for (std::size_t line = 0; line < m_thresholds.size(); ++line) {
        auto* row = new QHBoxLayout;
        auto* lead = new QLabel(toQt(thresholdLead(static_cast<int>(line / 2))), this);
        m_thresholds[line] = new QLineEdit(QString::fromUtf8(kFirstThresholds[line % 2]), this);
        m_thresholds[line]->setMaximumWidth(
            m_thresholds[line]->fontMetrics().horizontalAdvance(QString::fromUtf8(kWidestThreshold)) +
            m_thresholds[line]->fontMetrics().averageCharWidth() * 2);
        lead->setBuddy(m_thresholds[line]);
        m_results[line] = lineLabel(this);
        // What to type instead wraps rather than widening the column.
        m_results[line]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(lead);
        row->addWidget(m_thresholds[line]);
        row->addWidget(m_results[line], 1);
        lines->addLayout(row);
        // Connected after the box got its first text, so that text does not trigger a calculation.
        connect(m_thresholds[line], &QLineEdit::textChanged, this, [this, line] { showThreshold(line); });
    }
    lines->addStretch(1);
}

// The stored copies and the titles must be set before showCharts() and showThreshold() run, as
// both read only members. The typed thresholds and the chosen count are left alone and applied to
// the new odds.
void LossSpreadPanel::showSpread(const LiveOdds& live, const Armies& armies) {
    m_odds = live.odds();
    m_setup = live.setup();
    for (int side = 0; side < 2; ++side) {
        m_chartTitles[static_cast<std::size_t>(side)] =
            translated(kChartTitle)
                .arg(toQt(sideTitle(side, armies.SideArmy[static_cast<std::size_t>(side)])));
        m_soldierWhatIf[static_cast<std::size_t>(side)]->setText(toQt(soldierWhatIfLine(m_setup, side)));
    }
    showCharts();
    for (std::size_t line = 0; line < m_thresholds.size(); ++line) {
        showThreshold(line);
    }
    const std::vector<SpreadRow> rows = spreadRows(m_odds, armies, m_locale);
    // Fewer rows than last time drop the surplus ones; in the rows that stay, setItem() deletes
    // the old item it replaces.
    m_table->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpreadRow& row = rows[i];
        const int r = static_cast<int>(i);
        // The armies' names stand in the charts' titles, and in the table of losses beside.
        m_table->setItem(r, 0, cell(shownSideName(row.side), false));
        m_table->setItem(r, 1, cell(row.what, false));
        for (std::size_t f = 0; f < row.figures.size(); ++f) {
            // The first figure lands in column 2, under "10th percentile".
            m_table->setItem(r, kFigureColumn + static_cast<int>(f), cell(row.figures[f], true));
        }
    }
}

// The title serves twice, as the chart's heading and as the name of its single series.
void LossSpreadPanel::showCharts() {
    for (std::size_t side = 0; side < m_charts.size(); ++side) {
        const QString& title = m_chartTitles[side];
        m_charts[side]->showBars(
            title, translated(kCasualtiesAxis),
            {{title, casualtyChartBars(m_odds, static_cast<int>(side), m_count, m_locale)}});
    }
}

void LossSpreadPanel::showThreshold(std::size_t line) {
    const ThresholdUnit unit = line % 2 == 0 ? ThresholdUnit::Percent : ThresholdUnit::Soldiers;
    const ThresholdLine shown = thresholdLine(m_odds, m_setup, static_cast<int>(line / 2), unit,
                                              m_thresholds[line]->text().toStdString(), m_locale);
    m_results[line]->setText(toQt(shown.tail));
}

}  // namespace haldrim
