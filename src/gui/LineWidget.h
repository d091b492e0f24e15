#pragma once

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace haldrim {

// A straight line between two points of its parent; it covers their bounding
// box and lets clicks through.
class LineWidget : public QWidget {
    Q_OBJECT

public:
    LineWidget(QColor color, QWidget* parent = nullptr);

    void setEnds(QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QPoint m_from;
    QPoint m_to;
};

}  // namespace haldrim
