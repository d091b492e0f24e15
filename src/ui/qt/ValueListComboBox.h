#pragma once

#include <QComboBox>

namespace haldrim {

class ValueList;
class ValueListModel;

// An editable combo box over a control's list. Its drop-down list is made
// only when first shown: a list view per box, made with the window, cost
// start-up time that grew with the square of the catalogue's rows.
class ValueListComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ValueListComboBox(QWidget* parent);

    void setValues(const ValueList& values);
    void showPopup() override;

private:
    ValueListModel* m_model;
};

}  // namespace haldrim
