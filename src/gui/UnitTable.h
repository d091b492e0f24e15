#pragma once

#include <QStringList>
#include <vector>

#include "session/UnitRows.h"

#include "core/NumberText.h"

class QTableWidget;
class QWidget;

namespace haldrim {

// A read-only table of units with one figure each, under the given headings
// for the soldiers and the figure.
QTableWidget* makeUnitTable(const QString& soldiersHeading, const QString& figureHeading, QWidget* parent);
void fillUnitTable(QTableWidget& table, const std::vector<UnitFigureRow>& rows, const Armies& armies,
                   const NumberLocale& locale);

}  // namespace haldrim
