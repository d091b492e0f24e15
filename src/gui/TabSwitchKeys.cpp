#include "gui/TabSwitchKeys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTabBar>

namespace haldrim {

namespace {

void addSwitch(QTabBar& bar, const QList<QKeySequence>& keys, int step) {
    auto* shortcut = new QShortcut(&bar);
    shortcut->setKeys(keys);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &bar, [&bar, step] {
        const int count = bar.count();
        if (count > 1) {
            bar.setCurrentIndex(((bar.currentIndex() + step) % count + count) % count);
        }
    });
}

}  // namespace

void addTabSwitchKeys(QTabBar& bar) {
    addSwitch(bar, {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}, 1);
    // Ctrl+Shift+Tab: the shortcut map tries a Backtab again as Tab, while a
    // keyboard that offers both spellings must match only one of them.
    addSwitch(
        bar, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}, -1);
}

}  // namespace haldrim
