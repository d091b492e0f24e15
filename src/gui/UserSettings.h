#pragma once

#include <QString>
#include <QStringList>

#include "form/Platform.h"

namespace haldrim {

// What the window remembers between runs, kept with QSettings under the
// program's name: the army files last loaded or saved, newest first, and the
// folder last used in a file dialog for each kind of file. A settings file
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
};

}  // namespace haldrim
