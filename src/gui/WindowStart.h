#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace haldrim {

class Program;
class MainWindow;
class QtPlatform;

// Start-up shared by the programs that open the window: haldrim and the
// developers' screenshot tour (tools/screenshots/).

// Before any QCoreApplication exists: the signals are taken on a thread of
// their own, before Qt starts one that would take a signal while the saving
// thread holds it back; writes a killed run left are undone, before anything
// can be saved, so that an ended save leaves no file behind; then names the
// application.
void prepareWindowProcess();

// The application is haldrim, with the program's version, and belongs to the
// desktop entry named by the application id.
void nameApplication();

// What runs in the started window; returns the program's exit code.
using WindowRun = std::function<int(Program& program, MainWindow& window, QtPlatform& platform)>;

// Under a QApplication: starts the program, its dice seeded from the clock or
// from seed, shows its window, opens armies (absolute paths, Side A first) and
// returns what run returns; the window and the program end before this returns.
int runInWindow(const std::vector<std::string>& armies, const WindowRun& run,
                std::optional<std::uint64_t> seed = std::nullopt);

}  // namespace haldrim
