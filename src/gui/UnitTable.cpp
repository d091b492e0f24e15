/*
 * Builds a table of units with four columns and fills it from rows of figures. makeUnitTable sets
 * up headings and column widths with no rows; fillUnitTable may then run again and again, as it
 * sets the row count and replaces the cells.
 */
#include "gui/UnitTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include "gui/QtConversions.h"
#include "gui/WindowLanguage.h"

#include "core/TextLookup.h"

namespace haldrim {

namespace {

// The order is that of the heading labels in makeUnitTable; kColumns stays last so that it equals
// the number of columns, 4.
enum Column { kSideColumn, kUnitColumn, kSoldiersColumn, kFigureColumn, kColumns };

QTableWidgetItem* cell(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

}  // namespace

QTableWidget* makeUnitTable(const QString& soldiersHeading, const QString& figureHeading, QWidget* parent) {
    auto* table = new QTableWidget(0, kColumns, parent);
    table->setHorizontalHeaderLabels({shownText(textContext::kReport, kSideHeading),
                                      shownText(textContext::kReport, kUnitHeading), soldiersHeading,
                                      figureHeading});
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must follow the call for all columns, which would set this one back to ResizeToContents.
    table->horizontalHeader()->setSectionResizeMode(kSideColumn, QHeaderView::Stretch);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return table;
}

void fillUnitTable(QTableWidget& table, const std::vector<UnitFigureRow>& rows, const Armies& armies,
                   const NumberLocale& locale) {
    // Surplus rows of an earlier fill go here with their items; setItem deletes each item it
    // replaces.
    table.setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const UnitFigureRow& row = rows[i];
        const int r = static_cast<int>(i);
        // The side is used as an index, so it must be a valid one for SideArmy.
        table.setItem(r, kSideColumn, cell(toQt(sideTitle(row.side, armies.SideArmy[row.side])), false));
        table.setItem(r, kUnitColumn, cell(toQt(row.unit), false));
        table.setItem(r, kSoldiersColumn, cell(toQt(decimalText(row.soldiers)), true));
        table.setItem(r, kFigureColumn, cell(toQt(formatOneDecimal(row.figure, locale)), true));
    }
}

}  // namespace haldrim
