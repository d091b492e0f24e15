#pragma once

#include <QAbstractListModel>

#include "core/ValueList.h"

namespace haldrim {

// A combo box's list as Qt sees it: each item's text is worked out from the
// control's list when the view asks, so a long range creates no items.
class ValueListModel : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    const ValueList& values() const { return m_values; }
    // Resets the views only when the texts differ from those shown.
    void setValues(const ValueList& values);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    ValueList m_values;
};

}  // namespace haldrim
