#pragma once

#include <QComboBox>

#include "form/Controls.h"

class QKeyEvent;
class QWheelEvent;

namespace haldrim {

class ValueList;
class ValueListModel;

// An editable combo box over a control's list. Its drop-down list is made
// only when first shown: a list view per box, made with the window, cost
// start-up time that grew with the square of the catalogue's rows.
//
// Only a choice from the open list is `activated`. Leaving the box or Enter
// passes on nothing beyond the typed text; the arrow keys and the wheel, over
// the box that holds the focus, ask for a step from the value shown.
class ValueListComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit ValueListComboBox(QWidget* parent);

    void setValues(const ValueList& values);
    void showPopup() override;

signals:
    void stepped(ComboBox::Step direction);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    ValueListModel* m_model;
};

}  // namespace haldrim
