/*
 * Lays a tab bar along the widget's top edge and paints the style's tab page frame below it, both
 * by the bar's size hint so that they meet.
 */
#include "gui/TabStripWidget.h"

#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include "gui/TabSwitchKeys.h"

namespace haldrim {

TabStripWidget::TabStripWidget(QWidget* parent) : QWidget(parent), m_tabBar(new QTabBar(this)) {
    m_tabBar->setDrawBase(false);
    m_tabBar->setExpanding(false);
    addTabSwitchKeys(*m_tabBar);
}

void TabStripWidget::resizeEvent(QResizeEvent* /*event*/) {
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
}

void TabStripWidget::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    option.tabBarSize = m_tabBar->sizeHint();
    option.tabBarRect = QRect(QPoint(0, 0), option.tabBarSize);
    // With a bar 30 pixels high the frame starts at y = 29, on the bar's last row, so that tabs
    // and border join.
    option.rect = rect().adjusted(0, option.tabBarSize.height() - 1, 0, 0);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, option);
}

}  // namespace haldrim
