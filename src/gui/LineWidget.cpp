/*
 * Fits the widget to the bounding box of the line's ends and draws the line in the widget's own
 * coordinates.
 */
#include "gui/LineWidget.h"

#include <QPainter>
#include <QRect>
#include <algorithm>

namespace haldrim {

LineWidget::LineWidget(QColor color, QWidget* parent) : QWidget(parent), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setEnds(QPoint from, QPoint to) {
    // QRect counts both corners in, so a level line still gets a box one pixel high.
    const QRect box(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                    QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    setGeometry(box);
    // Ends (10,50) and (40,20) give a box at (10,20) and so (0,30) and (30,0).
    m_from = from - box.topLeft();
    m_to = to - box.topLeft();
    update();
}

void LineWidget::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setPen(m_color);
    painter.drawLine(m_from, m_to);
}

}  // namespace haldrim
