#include "gui/ScrollingGroupBox.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QScrollArea>
#include <algorithm>

namespace haldrim {

ScrollingGroupBox::ScrollingGroupBox(QWidget* parent)
    : QGroupBox(parent),
      m_area(new QScrollArea(this)),
      m_content(new QWidget),
      m_rows(new QWidget(m_content)) {
    m_area->setFrameShape(QFrame::NoFrame);
    // Tab goes from row to row, never to the area itself.
    m_area->setFocusPolicy(Qt::NoFocus);
    m_area->setWidgetResizable(false);
    m_area->setWidget(m_content);
    // The group's own background shows through.
    m_area->viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
    m_rows->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget* /*previous*/, QWidget* focused) { showFocused(focused); });
}

// The focus moves on while the rows are deleted, when this is no longer a
// group box.
ScrollingGroupBox::~ScrollingGroupBox() {
    disconnect(m_focusWatch);
}

bool ScrollingGroupBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_rows) {
        if (event->type() == QEvent::ChildAdded) {
            static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
        }
        return QGroupBox::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            queueExtentUpdate();
            break;
        default:
            break;
    }
    return QGroupBox::eventFilter(watched, event);
}

void ScrollingGroupBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    updateExtent();
}

// Rows arrive and move one by one; the extent is worked out once for all.
void ScrollingGroupBox::queueExtentUpdate() {
    if (!m_updateQueued) {
        m_updateQueued = true;
        QMetaObject::invokeMethod(this, &ScrollingGroupBox::updateExtent, Qt::QueuedConnection);
    }
}

// The area starts below the title, or at the first row where that lies
// higher, so that no row is cut while nothing is scrolled. The content
// reaches to the lowest row, with the gap above the first row repeated
// below the last.
void ScrollingGroupBox::updateExtent() {
    m_updateQueued = false;
    QRect rows;
    for (QObject* child : m_rows->children()) {
        const auto* row = qobject_cast<QWidget*>(child);
        if (row != nullptr && !row->isHidden()) {
            rows |= row->geometry();
        }
    }
    QRect area = contentsRect();
    if (!rows.isEmpty()) {
        area.setTop(std::max(0, std::min(area.top(), rows.top())));
        area.setLeft(std::max(0, std::min(area.left(), rows.left())));
    }
    m_area->setGeometry(area);
    const QPoint origin = area.topLeft();
    const int gap = rows.isEmpty() ? 0 : rows.top() - origin.y();
    m_rows->setGeometry(-origin.x(), -origin.y(), rows.right() + 1, rows.bottom() + 1);
    m_content->resize(std::max(0, rows.right() + 1 - origin.x()),
                      std::max(0, rows.bottom() + 1 + gap - origin.y()));
}

void ScrollingGroupBox::showFocused(QWidget* focused) {
    // The whole widget, not only the text cursor that the area would show.
    if (focused != nullptr && m_rows->isAncestorOf(focused)) {
        const QRect place(focused->mapTo(m_content, QPoint(0, 0)), focused->size());
        m_area->ensureVisible(place.center().x(), place.center().y(), place.width() / 2 + 1,
                              place.height() / 2 + 1);
    }
}

}  // namespace haldrim
