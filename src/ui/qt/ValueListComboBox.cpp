#include "ui/qt/ValueListComboBox.h"

#include <QLineEdit>
#include <QListView>

#include "ui/qt/ValueListModel.h"

namespace haldrim {

ValueListComboBox::ValueListComboBox(QWidget* parent) : QComboBox(parent), m_model(new ValueListModel(this)) {
    // A line edit of its own makes the box editable without making its list
    // view, as setEditable would.
    setLineEdit(new QLineEdit(this));
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setModel(m_model);
}

void ValueListComboBox::setValues(const ValueList& values) {
    m_model->setValues(values);
}

void ValueListComboBox::showPopup() {
    // Items of one height: the list need not measure each of a long range.
    if (auto* list = qobject_cast<QListView*>(view())) {
        list->setUniformItemSizes(true);
    }
    QComboBox::showPopup();
}

}  // namespace haldrim
