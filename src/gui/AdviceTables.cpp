/*
 * Shows the advice for both sides as two read-only tables on tabs. The constructor only makes
 * empty tables under untitled tabs; refresh asks the live advice whether anything changed and, if
 * so, has fill rewrite each side's title, rows and column widths. Both fills read the same advice,
 * so the two tables agree with each other.
 */
#include "gui/AdviceTables.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>
#include <array>

#include "gui/QtConversions.h"
#include "session/AdviceRows.h"
#include "session/Program.h"

namespace haldrim {

namespace {

// The headings below follow this order, and setCell takes each column from kWinsColumn on for a
// figure, so a new text column belongs before it.
enum Column {
    kPlaceColumn,
    kChangeColumn,
    kWinsColumn,
    kGainColumn,
    kCasualtiesAColumn,
    kCasualtiesBColumn,
    kColumns
};

// Has to equal the context in the marks below: they only tag the texts for translation, and the
// lookup in makeAdviceTable uses this one.
constexpr char kContext[] = "haldrim::AdviceTables";
constexpr std::array<const char*, kColumns> kHeadings{
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Where"),
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Change"),
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Wins"),
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Gain"),
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Casualties A"),
    QT_TRANSLATE_NOOP("haldrim::AdviceTables", "Casualties B")};
constexpr int kRowsShown = 8;
constexpr int kRowPadding = 6;

QTableWidget* makeAdviceTable(QWidget* parent) {
    auto* table = new QTableWidget(0, kColumns, parent);
    QStringList headings;
    for (const char* heading : kHeadings) {
        headings.append(QCoreApplication::translate(kContext, heading));
    }
    table->setHorizontalHeaderLabels(headings);
    // Rows of one line each. Neither they nor the columns follow their
    // contents as they change: a shown table filled again would be sized
    // once for each cell.
    QHeaderView& rows = *table->verticalHeader();
    rows.setVisible(false);
    // Lifts the style's own minimum height, which could be more than one line and its padding.
    rows.setMinimumSectionSize(0);
    // A line spacing of 16 pixels gives rows of 22.
    rows.setDefaultSectionSize(table->fontMetrics().lineSpacing() + kRowPadding);
    rows.setSectionResizeMode(QHeaderView::Fixed);
    // This column takes the width the others leave, which is why fill does not size it.
    table->horizontalHeader()->setSectionResizeMode(kChangeColumn, QHeaderView::Stretch);
    table->setWordWrap(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

void setCell(QTableWidget& table, int row, int column, const std::string& text) {
    auto* item = new QTableWidgetItem(toQt(text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The figures line up on their last digit.
    if (column >= kWinsColumn) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The table owns the item and deletes the one it replaces, so a refill need not clear the
    // cells first.
    table.setItem(row, column, item);
}

}  // namespace

// The program is kept by reference and has to outlive the tables; the locale is a copy.
AdviceTables::AdviceTables(const Program& program, const NumberLocale& locale, QWidget* parent)
    : QTabWidget(parent), m_program(program), m_locale(locale), m_live(program) {
    setObjectName(QStringLiteral("AdviceTables"));
    for (std::size_t side = 0; side < 2; ++side) {
        m_tables[side] = makeAdviceTable(this);
        // Tabs are added in the order of the sides, so a tab's index is its side, as fill's
        // setTabText expects.
        addTab(m_tables[side], QString());
    }
}

QSize AdviceTables::sizeHint() const {
    const QTableWidget& table = *m_tables[0];
    // With a header of 24 pixels and rows of 22, this is 24 + 8 * 22 = 200; the tab bar and the
    // frame come on top.
    const int rows = table.horizontalHeader()->sizeHint().height() +
                     kRowsShown * table.verticalHeader()->defaultSectionSize();
    return {QTabWidget::sizeHint().width(), tabBar()->sizeHint().height() + rows + 2 * table.frameWidth()};
}

void AdviceTables::refresh() {
    if (m_live.refresh()) {
        fill(0);
        fill(1);
    }
}

void AdviceTables::fill(int side) {
    const auto s = static_cast<std::size_t>(side);
    const QString heading = toQt(adviceHeading(side, m_program.form().armies.SideArmy[s]));
    setTabText(side, heading);
    QTableWidget& table = *m_tables[s];
    table.setAccessibleName(heading);
    const std::vector<AdviceRow> rows = adviceRows(m_live.advice(), side, m_locale);
    // Drops the rows left over from a longer list; without advice the table becomes empty.
    table.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AdviceRow& row = rows[i];
        const int r = static_cast<int>(i);
        setCell(table, r, kPlaceColumn, row.place);
        setCell(table, r, kChangeColumn, row.change);
        setCell(table, r, kWinsColumn, row.wins);
        setCell(table, r, kGainColumn, row.gain);
        setCell(table, r, kCasualtiesAColumn, row.casualtiesA);
        setCell(table, r, kCasualtiesBColumn, row.casualtiesB);
    }
    // Sized once here, after the last cell is in, rather than as each cell changes.
    for (int column = 0; column < kColumns; ++column) {
        if (column != kChangeColumn) {
            table.resizeColumnToContents(column);
        }
    }
}

}  // namespace haldrim
