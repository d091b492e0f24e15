#pragma once

#include <QWidget>

class QTabBar;

namespace haldrim {

// A row of tabs above a framed page area; the pages themselves are separate
// widgets that lie over the page area.
class TabStripWidget : public QWidget {
    Q_OBJECT

public:
    explicit TabStripWidget(QWidget* parent = nullptr);

    QTabBar& tabBar() { return *m_tabBar; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* m_tabBar;
};

}  // namespace haldrim
