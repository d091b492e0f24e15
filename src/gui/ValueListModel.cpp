/*
 * Presents a ValueList to Qt's views as a flat list and makes an item's text only when data is
 * asked for it.
 */
#include "gui/ValueListModel.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "gui/QtConversions.h"

namespace haldrim {

void ValueListModel::setValues(const ValueList& values) {
    if (m_values == values) {
        return;
    }
    beginResetModel();
    m_values = values;
    endResetModel();
}

int ValueListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) {
        return 0;
    }
    // Qt counts rows in int; a longer list shows its first INT_MAX items instead of overflowing
    // the count.
    return static_cast<int>(std::min<std::size_t>(m_values.count(), INT_MAX));
}

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.parent().isValid() || index.row() >= rowCount() ||
        (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return toQt(m_values.item(static_cast<std::size_t>(index.row())));
}

}  // namespace haldrim
