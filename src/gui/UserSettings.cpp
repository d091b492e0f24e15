/*
 * Reads and writes what is remembered between runs. Each call opens its own QSettings, so the
 * object itself holds no state. Recent armies and folders are written as absolute paths, and
 * limits on length and number are applied again on reading, whatever the stored settings hold.
 */
#include "gui/UserSettings.h"

#include <QFileInfo>
#include <QSettings>

#include "gui/QtConversions.h"

#include "core/ProgramTitle.h"

namespace haldrim {

namespace {

const QString kRecentKey = QStringLiteral("recentArmies");
const QString kPlacesGroup = QStringLiteral("windowPlaces");
const QString kScreenKey = QStringLiteral("screen");
const QString kGeometryKey = QStringLiteral("geometry");
const QString kMaximizedKey = QStringLiteral("maximized");

// Army files keep the key of the one folder remembered before reports had their own.
QString folderKey(FileCategory category) {
    // BattleReport leaves the switch for the return below it, which also answers for a value
    // outside the listed cases.
    switch (category) {
        case FileCategory::ArmyFile:
            return QStringLiteral("lastFolder");
        case FileCategory::BattleReport:
            break;
        case FileCategory::ChartImage:
            return QStringLiteral("lastChartFolder");
    }
    return QStringLiteral("lastReportFolder");
}

// QSettings can be neither copied nor moved; the object is built directly in the caller's place.
// The title serves as both organization and application name, so another title would find none of
// the kept settings.
QSettings settings() {
    return QSettings(toQt(kProgramTitle), toQt(kProgramTitle));
}

// One spelling per file, so that a file is listed once however it was named.
QString absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

QStringList UserSettings::recentArmies() const {
    QStringList kept;
    for (const QString& path : settings().value(kRecentKey).toStringList()) {
        // Counts the entries kept, not those read: an empty, overlong or repeated path is passed
        // over without using up one of the 8 places.
        if (kept.size() == kRecentArmies) {
            break;
        }
        if (!path.isEmpty() && path.size() <= kLongestPath && !kept.contains(path)) {
            kept << path;
        }
    }
    return kept;
}

void UserSettings::addRecentArmy(const QString& path) {
    const QString entry = absolute(path);
    QStringList list = recentArmies();
    // Removing before prepending moves a known file to the front: A, B, C with C added becomes C,
    // A, B.
    list.removeAll(entry);
    list.prepend(entry);
    settings().setValue(kRecentKey, list.mid(0, kRecentArmies));
}

void UserSettings::removeRecentArmies(const QStringList& paths) {
    QStringList list = recentArmies();
    // Paths are compared as they stand, so they must be spelled as recentArmies returns them.
    for (const QString& path : paths) {
        list.removeAll(path);
    }
    settings().setValue(kRecentKey, list);
}

QString UserSettings::lastFolder(FileCategory category) const {
    const QString folder = settings().value(folderKey(category)).toString();
    // An overlong folder counts as none; cut short, it would name a different one.
    return folder.size() <= kLongestPath ? folder : QString();
}

void UserSettings::setLastFolder(FileCategory category, const QString& folder) {
    settings().setValue(folderKey(category), absolute(folder));
}

std::optional<WindowPlace> UserSettings::windowPlace(const QString& window) const {
    QSettings kept = settings();
    kept.beginGroup(kPlacesGroup);
    kept.beginGroup(window);
    WindowPlace place{kept.value(kScreenKey).toString().left(kLongestPath), kept.value(kGeometryKey).toRect(),
                      kept.value(kMaximizedKey).toBool()};
    // A missing key gives a null rectangle, which is also empty, so this one test covers a window
    // never kept.
    if (place.geometry.isEmpty()) {
        return std::nullopt;
    }
    return place;
}

void UserSettings::setWindowPlace(const QString& window, const WindowPlace& place) {
    QSettings kept = settings();
    kept.beginGroup(kPlacesGroup);
    kept.beginGroup(window);
    kept.setValue(kScreenKey, place.screen);
    kept.setValue(kGeometryKey, place.geometry);
    kept.setValue(kMaximizedKey, place.maximized);
}

}  // namespace haldrim
