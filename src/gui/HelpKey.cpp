/*
 * Gives a window its own F1 key through a shortcut the window owns, so key and connection both go
 * when the window does.
 */
#include "gui/HelpKey.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "form/Platform.h"

namespace haldrim {

QShortcut* helpKey(QWidget& window) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    help->setContext(Qt::WindowShortcut);
    return help;
}

// The viewer is captured by reference, so it must outlive the window.
void addHelpKey(QWidget& window, HelpViewer& help, int topic) {
    QObject::connect(helpKey(window), &QShortcut::activated, &window,
                     [&help, topic] { help.showHelpTopic(topic); });
}

}  // namespace haldrim
