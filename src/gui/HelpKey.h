#pragma once

class QShortcut;
class QWidget;

namespace haldrim {

class HelpViewer;

// F1 anywhere in the window, and only there: each window of the program
// answers its own F1.
QShortcut* helpKey(QWidget& window);

// F1 in a window that is one topic as a whole opens that topic.
void addHelpKey(QWidget& window, HelpViewer& help, int topic);

}  // namespace haldrim
