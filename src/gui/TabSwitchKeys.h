#pragma once

class QTabBar;

namespace haldrim {

// Ctrl+Tab and Ctrl+PgDown select the next tab of the bar, Ctrl+Shift+Tab and
// Ctrl+PgUp the previous one, going round at either end, anywhere in the
// bar's window; the bar reports the change as it reports a click.
void addTabSwitchKeys(QTabBar& bar);

}  // namespace haldrim
