#include "ui/qt/LineWidget.h"

#include <QPainter>
#include <QRect>

namespace haldrim {

LineWidget::LineWidget(QColor color, QWidget* parent) : QWidget(parent), m_color(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setEnds(QPoint from, QPoint to) {
    const QRect box = QRect(from, to).normalized();
    setGeometry(box);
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
