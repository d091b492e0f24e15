#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

#include "form/Platform.h"

namespace haldrim {

// Where a window was last: the screen by its name, its place and size
// without the frame (the size it had before it was maximized), and whether it
// was maximized.
struct WindowPlace {
    QString screen;
    QRect geometry;
    bool maximized = false;
};

// What the window remembers between runs, kept with QSettings under the
// program's name: the army files last loaded or saved, newest first, the
// folder last used in a file dialog for each kind of file, and the place of
// each window. A settings file
// that holds more, or paths longer than any file system takes, is read only
// as far as it is kept.
class UserSettings {
public:
    static constexpr int kRecentArmies = 8;
    static constexpr qsizetype kLongestPath = 4096;

    // At most kRecentArmies paths, each once and none longer than kLongestPath.
    QStringList recentArmies() const;
    // Puts path first, once, and keeps the newest kRecentArmies.
    void addRecentArmy(const QString& path);
    void removeRecentArmies(const QStringList& paths);

    QString lastFolder(FileCategory category) const;
    void setLastFolder(FileCategory category, const QString& folder);

    // None when the window of that name has none kept, or an empty one.
    std::optional<WindowPlace> windowPlace(const QString& window) const;
    void setWindowPlace(const QString& window, const WindowPlace& place);
};

}  // namespace haldrim
