#pragma once

class QWidget;

namespace haldrim {

// Where a window's own layout goes: a frameless scroll area that fills the
// window, so that a window made smaller than its layout needs, on a small
// screen, scrolls instead of cutting anything off. A menu bar set on the
// window's layout stays above it.
QWidget& scrolledContent(QWidget& window);

}  // namespace haldrim
