#pragma once

#include <QString>

namespace haldrim {

class Program;
class MainWindow;
class QtPlatform;

// Fills two sample armies, plays a few battles and saves PNGs of the three
// tabs, the Odds, Campaign Forecast and Battle Log windows, the About box and
// the help window into folder; the pictures of the README.
// Returns the program's exit code: 0 when every picture was saved.
int takeScreenshots(Program& program, MainWindow& window, QtPlatform& platform, const QString& folder);

}  // namespace haldrim
