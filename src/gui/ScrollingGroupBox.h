#pragma once

#include <QGroupBox>

class QScrollArea;

namespace haldrim {

// A framed group whose rows may reach past its lower edge: they lie on a row
// area in the group's own coordinates, shown through a scroll area that
// fills the group below its title. The group keeps its size; a scroll bar
// appears when the rows do not fit, and a row that gets the focus is
// scrolled into view.
class ScrollingGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit ScrollingGroupBox(QWidget* parent = nullptr);
    ~ScrollingGroupBox() override;
    ScrollingGroupBox(const ScrollingGroupBox&) = delete;
    ScrollingGroupBox& operator=(const ScrollingGroupBox&) = delete;

    // Where the rows belong; a row placed at (x, y) here shows at (x, y) of
    // the group while the area is not scrolled.
    QWidget& rowArea() { return *m_rows; }
    QScrollArea& scrollArea() { return *m_area; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void queueExtentUpdate();
    void updateExtent();
    void showFocused(QWidget* focused);

    QScrollArea* m_area;
    QWidget* m_content;
    QWidget* m_rows;
    QMetaObject::Connection m_focusWatch;
    bool m_updateQueued = false;
};

}  // namespace haldrim
